// Install with a real distribution folder and real target folders.
#include "FileList.h"
#include "FullDisk.h"
#include "Litter.h"
#include "ReplacingFile.h"
#include "SetupFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace plxsetup;
using namespace plxtest;

namespace {

// Runs the installer window on real folders and checks the copied files, the message boxes and the
// command string that reaches the scripted server. The usual order is SetupWindow, setTarget,
// Install and then pump: Install returns when the copy is over, while the group commands and the
// completion box are checked after pumping. Install also runs the event loop as it copies, which
// lets a zero-interval timer watch or interrupt it. Tests that need a damaged source or a fresh
// window build their own Rig, often hiding the fixture's.
class SetupInstall : public ::testing::Test {
protected:
    SetupInstall() : rig(1, dist.path()) {}

    void install(const QString &target)
    {
        rig.setTarget(target);
        rig.window->SetupWindow();
        // Set again after SetupWindow, so the test does not depend on what that call leaves in the
        // directory field.
        rig.setTarget(target);
        rig.window->Install();
        // After the first pump the server has its execute command, and after the second the
        // completion box is up; EveryFileToTheDefaultTarget checks the two stages separately.
        rig.pump();
        rig.pump();
    }
    void setPuzzles(bool on)
    {
        // The cast is unchecked: the control behind idPuzzles has to remain a QCheckBox.
        static_cast<QCheckBox *>(rig.window->control(InstallerWindow::idPuzzles))->setChecked(on);
    }
    QString fileNameShown() const
    {
        return static_cast<QLabel *>(rig.window->control(InstallerWindow::idFileName))->text();
    }
    // Every installed file holds exactly its source's bytes.
    void expectInstalled(const QString &target, int count)
    {
        // The list's order decides the folder: the first programFiles entries belong in the target
        // and the rest in its puzzles folder. A count of 1 therefore checks plxwdemo alone, and a
        // count of programFiles leaves the puzzles out.
        for (int i = 0; i < count; ++i) {
            const QString name = QLatin1String(fileList[i]);
            const QString folder = i < programFiles ? target : target + QStringLiteral("/puzzles");
            EXPECT_EQ(readAll(folder + QLatin1Char('/') + name), dist.contents[name]) << name.toStdString();
        }
    }
    QStringList filesIn(const QString &folder) const
    {
        // Hidden too: a half-made copy left beside its destination would show here.
        return QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    }
    const ScriptedMessages::Shown *onlyBox() const
    {
        // Null stands for no box as well as for several, so a test that asserts non-null also
        // asserts that exactly one was shown. The pointer refers into the list and must not be
        // kept across a clear or another box.
        return rig.messages.shown.size() == 1 ? &rig.messages.shown[0] : nullptr;
    }
    // Runs `action` once, from the event loop, when the copy shows `name`.
    void duringCopyOf(const QString &name, std::function<void()> action)
    {
        // The window owns the timer, so it cannot outlive the rig its callback uses.
        auto *timer = new QTimer(rig.window.get());
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, [this, timer, name, action] {
            if (rig.window->isCopying() && fileNameShown() == name) {
                // Stopped before the action runs, because the action may process events itself and
                // would otherwise be entered again. If the name never shows, the action never
                // runs, so the caller has to check for its effect.
                timer->stop();
                action();
            }
        });
        timer->start();
    }
    QString scratch(const QString &name) const { return work.filePath(name); }

    // The order of these members matters: dist must exist before the constructor passes its path
    // to rig, and rig is destroyed first, while both folders are still there.
    Distribution dist;
    QTemporaryDir work;
    Rig rig;
};

} // namespace

TEST_F(SetupInstall, EveryFileToTheDefaultTarget)
{
    rig.window->SetupWindow();
    rig.window->Install();
    // No target was set, so this is the window's own default, below the rig's private home folder.
    const QString target = rig.home.path() + QStringLiteral("/PLXWDEMO");
    expectInstalled(target, int(fileList.size()));
    EXPECT_EQ(filesIn(target).size(), programFiles);
    EXPECT_EQ(filesIn(target + QStringLiteral("/puzzles")).size(), 6);
    EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("/puzzles/palimpx.bys")));
    // The label is left at the last file copied.
    EXPECT_EQ(fileNameShown(), QStringLiteral("ORIGINS.PLX"));
    // With a unit of 6 the full bar is {25, 163, 233, 180}. The right edge is exclusive:
    // TinyFilesFillTheBarWithoutDividingByZero finds the black outline at x = 233.
    EXPECT_EQ(rig.window->progress(), (WinRect{4 * 6 + 1, 27 * 6 + 1, 39 * 6 - 1, 30 * 6}));

    rig.pump();
    ASSERT_EQ(rig.servers[0]->count(WM_DDE_EXECUTE), 1);
    const QByteArray t = target.toUtf8();
    // The commands travel as one string, compared whole, so their order counts. The paths stand in
    // it unquoted, between commas and brackets, which is why
    // TargetRefusedBeforeAnythingIsMadeAndTheWindowStays expects targets with such characters to
    // be turned down.
    EXPECT_EQ(rig.servers[0]->received.last().commands,
              "[CreateGroup(Plxwdemo)][ShowGroup(Plxwdemo,1)][AddItem(" + t + "/plxwdemo,Palimphrase Demo,"
                  + t + "/plxwdemo,0,40,15," + t + "/puzzles)]");
    rig.pump();
    ASSERT_NE(onlyBox(), nullptr);
    EXPECT_EQ(onlyBox()->text, QStringLiteral("Palimphrase Setup Complete !"));
}

TEST_F(SetupInstall, TheProgramsFilesWithoutPuzzlesStillMakeThePuzzlesFolder)
{
    // Without the puzzles, their files need not even be on the disk.
    for (int i = programFiles; i < int(fileList.size()); ++i)
        QFile::remove(dist.file(QLatin1String(fileList[i])));
    rig.window->SetupWindow();
    setPuzzles(false);
    const QString target = scratch(QStringLiteral("plx"));
    rig.setTarget(target);
    rig.window->Install();
    rig.pump();
    expectInstalled(target, programFiles);
    EXPECT_EQ(filesIn(target).size(), programFiles);
    EXPECT_TRUE(QFileInfo(target + QStringLiteral("/puzzles")).isDir());
    EXPECT_TRUE(filesIn(target + QStringLiteral("/puzzles")).isEmpty());
    // The program item names the puzzles folder in its last field even when no puzzles are copied,
    // so the folder has to be there.
    EXPECT_TRUE(rig.servers[0]->received.last().commands.endsWith(",0,40,15," + target.toUtf8() + "/puzzles)]"));
}

TEST_F(SetupInstall, TrailingSlashAndExistingTarget)
{
    const QString target = scratch(QStringLiteral("games"));
    ASSERT_TRUE(QDir().mkpath(target + QStringLiteral("/puzzles")));
    QFile old(target + QStringLiteral("/plxwdemo.hlp"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(3000, 'x')); // longer than the new one: must not leave a tail
    old.close();

    install(target + QLatin1Char('/'));
    // An empty caption tells the completion box from the error boxes, which are headed \"Setup
    // Error\" or \"Directory Error\".
    EXPECT_TRUE(rig.messages.shown.isEmpty() || onlyBox()->caption.isEmpty());
    expectInstalled(target, int(fileList.size()));
    // The slash typed at the end must be dropped before paths are built, or the command would
    // contain games//plxwdemo.
    EXPECT_FALSE(rig.servers[0]->received.last().commands.contains("//"));
}

TEST_F(SetupInstall, AReinstallKeepsTheUsersSettingsFile)
{
    const QString target = scratch(QStringLiteral("again"));
    install(target);
    expectInstalled(target, int(fileList.size()));

    // The user's name and dictionary, saved by the program, and an older help.
    const QByteArray settings = "[Palimphrase]\nName=Ada Lovelace\nDictionary=webster\n";
    // Both files now differ from the distribution, but only the settings file may survive the
    // second run; the help file shows that existing files are otherwise replaced.
    for (const auto &[name, data] : {std::pair{"/plxwdemo.ini", settings}, {"/plxwdemo.hlp", QByteArray("old help")}}) {
        QFile file(target + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(data);
    }
    // The installer run again, as the user would.
    Rig again(1, dist.path());
    again.window->SetupWindow();
    again.setTarget(target);
    again.window->Install();
    // 233 is the full bar, so the size of the skipped settings file must still be added to the
    // progress.
    EXPECT_EQ(again.window->progress().right, 39 * 6 - 1) << "the kept file counts as done";
    again.pump();
    again.pump();
    ASSERT_EQ(again.messages.shown.size(), 1);
    EXPECT_EQ(again.messages.shown[0].text, QStringLiteral("Palimphrase Setup Complete !"));
    EXPECT_EQ(readAll(target + QStringLiteral("/plxwdemo.ini")), settings);
    EXPECT_EQ(readAll(target + QStringLiteral("/plxwdemo.hlp")), dist.contents[QStringLiteral("plxwdemo.hlp")])
        << "the program's own files are replaced";
    EXPECT_EQ(filesIn(target).size(), programFiles);
}

TEST_F(SetupInstall, TargetThatCannotBeCreated)
{
    QFile file(scratch(QStringLiteral("afile")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const QString &target : {scratch(QStringLiteral("afile")), // a file where the folder should be
                                  scratch(QStringLiteral("no/such"))}) { // one level at a time
        // A new rig for each case, since the failure asks the window to end.
        Rig rig(1, dist.path());
        rig.window->SetupWindow();
        rig.setTarget(target);
        rig.window->Install();
        ASSERT_EQ(rig.messages.shown.size(), 1);
        EXPECT_EQ(rig.messages.shown[0].text, QStringLiteral("Cannot Create Directory ") + target);
        EXPECT_EQ(rig.messages.shown[0].caption, QStringLiteral("Directory Error"));
        EXPECT_EQ(rig.messages.shown[0].icon, MessageSeam::Icon::Stop);
        EXPECT_TRUE(rig.window->isEndRequested());
    }
    // Only the last folder of a path may be created: for no/such the missing parent is an error
    // and must not be made on the way.
    EXPECT_FALSE(QFileInfo::exists(scratch(QStringLiteral("no"))));
}

TEST_F(SetupInstall, MissingSourceStopsBeforeAnythingIsCopied)
{
    // ORIGINS.PLX is the last file in the list, so a check made file by file during the copy would
    // leave all the others in the target before noticing it.
    const struct {
        const char *name;
        bool folder; // a folder cannot be opened as a file either
    } cases[] = {{"plxsfx4.wav", false}, {"ORIGINS.PLX", false}, {"plxwdemo.hlp", true}};
    for (const auto &c : cases) {
        Distribution broken;
        QFile::remove(broken.file(QLatin1String(c.name)));
        if (c.folder) {
            ASSERT_TRUE(QDir().mkdir(broken.file(QLatin1String(c.name))));
        }
        Rig rig(1, broken.path());
        rig.window->SetupWindow();
        const QString target = scratch(QLatin1String(c.name) + QStringLiteral(".target"));
        rig.setTarget(target);
        rig.window->Install();
        ASSERT_EQ(rig.messages.shown.size(), 1) << c.name;
        EXPECT_EQ(rig.messages.shown[0].text, QStringLiteral("Source File Missing"));
        EXPECT_EQ(rig.messages.shown[0].caption, QStringLiteral("Setup Error"));
        EXPECT_EQ(rig.messages.shown[0].icon, MessageSeam::Icon::Stop);
        EXPECT_TRUE(rig.window->isEndRequested());
        EXPECT_TRUE(filesIn(target).isEmpty()) << c.name; // the size pass found it first
        // Pumped first, so that a command still waiting in the queue would be counted.
        rig.pump();
        EXPECT_EQ(rig.servers[0]->count(WM_DDE_EXECUTE), 0);
    }
}

TEST_F(SetupInstall, ReadOnlySourcesInstallAndTheProgramStaysRunnable)
{
    // As root the modes are not enforced, so there this shows the modes given
    // to the copies; for anyone else it also shows that sources are only read.
    for (const auto &[name, data] : dist.contents.asKeyValueRange())
        QFile::setPermissions(dist.file(name), name == QLatin1String("plxwdemo")
                                                  ? QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther
                                                  : QFile::ReadOwner | QFile::ReadOther);
    // The folder loses its write permission too, so that creating anything beside the sources
    // would fail.
    QFile::setPermissions(dist.path(), QFile::ReadOwner | QFile::ExeOwner);
    const QString target = scratch(QStringLiteral("ro"));
    install(target);
    // Write permission is given back so that the temporary folder can be emptied and removed at
    // the end.
    QFile::setPermissions(dist.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    expectInstalled(target, int(fileList.size()));
    const auto program = QFileInfo(target + QStringLiteral("/plxwdemo")).permissions();
    EXPECT_TRUE(program & QFile::ExeOwner);
    EXPECT_TRUE(program & QFile::WriteOwner); // the next install can replace it
    // The program's execute permission is carried over, but the settings file, whose source has
    // none, must not gain it.
    EXPECT_FALSE(QFileInfo(target + QStringLiteral("/plxwdemo.ini")).permissions() & QFile::ExeOwner);
    ASSERT_NE(onlyBox(), nullptr);
    EXPECT_EQ(onlyBox()->text, QStringLiteral("Palimphrase Setup Complete !"));
}

TEST_F(SetupInstall, DestinationThatCannotBeCreated)
{
    const QString target = scratch(QStringLiteral("dest"));
    // A folder with the file's name stands where the second file should go, so the copy fails
    // after one file has been completed.
    ASSERT_TRUE(QDir().mkpath(target + QStringLiteral("/plxwdemo.hlp")));
    install(target);
    ASSERT_NE(onlyBox(), nullptr);
    EXPECT_EQ(onlyBox()->text, QStringLiteral("Bad Destination File"));
    EXPECT_EQ(onlyBox()->caption, QStringLiteral("Setup Error"));
    EXPECT_EQ(onlyBox()->icon, MessageSeam::Icon::Stop);
    EXPECT_TRUE(rig.window->isEndRequested());
    // The listing includes hidden files, so it also shows that no partial copy of the help file is
    // left.
    EXPECT_EQ(filesIn(target), QStringList{"plxwdemo"}); // what was copied stays
    expectInstalled(target, 1);
    EXPECT_EQ(rig.servers[0]->count(WM_DDE_EXECUTE), 0);
}

TEST_F(SetupInstall, PuzzlesFolderThatCannotBeCreatedShowsAtItsFirstFile)
{
    const QString target = scratch(QStringLiteral("pz"));
    ASSERT_TRUE(QDir().mkpath(target));
    QFile blocker(target + QStringLiteral("/puzzles"));
    // An ordinary file named puzzles keeps the folder from being created. That alone brings up no
    // box; the error comes when the first puzzle file cannot be opened.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    install(target);
    ASSERT_NE(onlyBox(), nullptr);
    EXPECT_EQ(onlyBox()->text, QStringLiteral("Bad Destination File"));
    // The label still names the file that failed, the first one after the program files.
    EXPECT_EQ(fileNameShown(), QStringLiteral("palimpx.bys"));
    expectInstalled(target, programFiles);
}

TEST_F(SetupInstall, FullDiskIsReportedAndAnEarlierInstallStaysWhole)
{
    FullDisk disk;
    // The disk cannot be mounted everywhere, so the test is skipped with the reason where it is
    // not available.
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason();
    const QString target = disk.path(QStringLiteral("full"));
    // The folder and the earlier program are written before the disk is filled, because afterwards
    // there would be no room for them.
    ASSERT_TRUE(QDir().mkpath(target));
    QFile earlier(target + QStringLiteral("/plxwdemo"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier install");
    earlier.close();
    disk.fill();
    install(target);
    ASSERT_NE(onlyBox(), nullptr);
    EXPECT_EQ(onlyBox()->text, QStringLiteral("Blockwrite Corrupt"));
    EXPECT_EQ(onlyBox()->caption, QStringLiteral("Setup Error"));
    EXPECT_EQ(onlyBox()->icon, MessageSeam::Icon::Stop);
    EXPECT_TRUE(rig.window->isEndRequested());
    EXPECT_EQ(QDir(target).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"plxwdemo"});
    // The old bytes survive only if the new ones are written to a separate file that takes the
    // name once complete. Writing straight into the destination would have emptied it before the
    // disk was found full.
    EXPECT_EQ(readAll(target + QStringLiteral("/plxwdemo")), QByteArray("an earlier install"));
    EXPECT_EQ(rig.servers[0]->count(WM_DDE_EXECUTE), 0);
}

TEST_F(SetupInstall, ALinkPlantedInTheTargetIsReplacedNotWrittenThrough)
{
    const QString target = scratch(QStringLiteral("planted"));
    ASSERT_TRUE(QDir().mkpath(target + QStringLiteral("/puzzles")));
    const QString victim = scratch(QStringLiteral("victim"));
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not the installer's");
    file.close();
    // One link in each destination folder. The settings file matters most: a regular one is kept
    // on a reinstall, but a link in its place has to give way to a real copy.
    for (const char *name : {"/plxwdemo.ini", "/puzzles/AMADEUS.PLX"})
        ASSERT_TRUE(QFile::link(victim, target + QLatin1String(name)));
    install(target);
    EXPECT_EQ(readAll(victim), QByteArray("not the installer's"));
    // Checked apart from the contents, since reading through a link would not show that it is one.
    EXPECT_FALSE(QFileInfo(target + QStringLiteral("/plxwdemo.ini")).isSymLink());
    EXPECT_FALSE(QFileInfo(target + QStringLiteral("/puzzles/AMADEUS.PLX")).isSymLink());
    expectInstalled(target, int(fileList.size()));
    ASSERT_NE(onlyBox(), nullptr);
    EXPECT_EQ(onlyBox()->text, QStringLiteral("Palimphrase Setup Complete !"));
}

TEST_F(SetupInstall, SourcesThatAreNotRegularFilesAreMissingAndNeverBlock)
{
    Distribution broken;
    QFile::remove(broken.file(QStringLiteral("plxsfx3.wav")));
    // Mode 0600 lets the owner open it, so a refusal comes from the kind of file and not from its
    // permissions.
    ASSERT_EQ(::mkfifo(QFile::encodeName(broken.file(QStringLiteral("plxsfx3.wav"))).constData(), 0600), 0);
    Rig rig(1, broken.path());
    rig.window->SetupWindow();
    const QString target = scratch(QStringLiteral("fifo"));
    rig.setTarget(target);
    rig.window->Install(); // opening the FIFO for reading would wait for a writer
    ASSERT_EQ(rig.messages.shown.size(), 1);
    EXPECT_EQ(rig.messages.shown[0].text, QStringLiteral("Source File Missing"));
    EXPECT_TRUE(filesIn(target).isEmpty());
}

TEST_F(SetupInstall, ShortWriteIsReportedNotInstalledTruncated)
{
    // A file-size limit makes write() store only part of a block, the way a
    // nearly full disk does, without failing outright.
    const QString target = scratch(QStringLiteral("short"));
    // The steps of install() are written out here so that the limit covers Install alone.
    rig.window->SetupWindow();
    rig.setTarget(target);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the limit raises SIGXFSZ, which by default ends the process. When it is ignored,
    // the write returns a short count or an error instead.
    const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    // Only the soft limit is lowered; the hard limit stays, so the old value can be put back
    // without privileges.
    limit.rlim_cur = 2000; // inside the program's second block
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    rig.window->Install();
    // Restored before the first assertion: the limit and the signal setting apply to the whole
    // process, and a failed ASSERT would return with them still in force for later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedSignal);

    ASSERT_NE(onlyBox(), nullptr);
    EXPECT_EQ(onlyBox()->text, QStringLiteral("Blockwrite Corrupt"));
    EXPECT_TRUE(rig.window->isEndRequested());
    EXPECT_TRUE(filesIn(target).isEmpty());
}

TEST_F(SetupInstall, ReadFailureIsReported)
{
    // Reading a process's memory at offset 0 fails with an I/O error.
    const QString unreadable = QStringLiteral("/proc/self/mem");
    if (!QFileInfo::exists(unreadable))
        GTEST_SKIP() << "no /proc/self/mem to stand for an unreadable file";
    QFile::remove(dist.file(QStringLiteral("plxsfx2.wav")));
    // The link passes the check for missing sources and opens normally, so the failure comes from
    // the first read during the copy.
    ASSERT_TRUE(QFile::link(unreadable, dist.file(QStringLiteral("plxsfx2.wav"))));
    const QString target = scratch(QStringLiteral("bad"));
    install(target);
    ASSERT_NE(onlyBox(), nullptr);
    EXPECT_EQ(onlyBox()->text, QStringLiteral("Blockread Corrupt"));
    EXPECT_EQ(onlyBox()->caption, QStringLiteral("Setup Error"));
    // The four files that precede plxsfx2.wav in the list: plxwdemo, plxwdemo.hlp, plxwdemo.ini
    // and plxsfx1.wav.
    EXPECT_EQ(filesIn(target).size(), 4);
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("/plxsfx2.wav")));
}

TEST_F(SetupInstall, TargetRefusedBeforeAnythingIsMadeAndTheWindowStays)
{
    // Besides the empty name and the root folder, these hold characters with a meaning in the
    // command string: a comma would split a field of AddItem, and \")][\" would close one command
    // and open another.
    for (const QString &typed : {QString(), QStringLiteral("/"),
                                 scratch(QStringLiteral("a,b")), scratch(QStringLiteral("x)][Evil(y")),
                                 scratch(QStringLiteral("q\"q"))}) {
        // onlyBox returns null when boxes pile up, so each round starts with an empty list.
        rig.messages.shown.clear();
        rig.window->SetupWindow();
        rig.setTarget(typed);
        rig.window->Install();
        ASSERT_NE(onlyBox(), nullptr) << typed.toStdString();
        EXPECT_EQ(onlyBox()->caption, QStringLiteral("Directory Error"));
        EXPECT_FALSE(rig.window->isEndRequested());
    }
    // Still empty, so the names were refused before any folder was created.
    EXPECT_TRUE(QDir(work.path()).isEmpty());
    rig.pump();
    EXPECT_EQ(rig.servers[0]->count(WM_DDE_EXECUTE), 0);

    // Corrected, the same window installs.
    rig.messages.shown.clear();
    // A space is no separator in the commands, so this name is accepted.
    const QString target = scratch(QStringLiteral("my games"));
    rig.setTarget(target);
    rig.window->Install();
    expectInstalled(target, int(fileList.size()));
}

TEST_F(SetupInstall, TheDistributionFolderItselfIsNotOverwritten)
{
    // Source and destination are the same files here; opening one for writing would destroy the
    // bytes about to be read.
    install(dist.path());
    ASSERT_NE(onlyBox(), nullptr);
    EXPECT_EQ(onlyBox()->caption, QStringLiteral("Setup Error"));
    for (const auto &[name, data] : dist.contents.asKeyValueRange())
        EXPECT_EQ(readAll(dist.file(name)), data) << name.toStdString();
}

TEST_F(SetupInstall, TinyFilesFillTheBarWithoutDividingByZero)
{
    Distribution tiny;
    // Sizes run 0, 9, 18 and so on, so the first file is empty and a step computed from whole
    // blocks of 128 bytes would be zero throughout.
    for (int i = 0; i < int(fileList.size()); ++i)
        tiny.write(QLatin1String(fileList[i]), Distribution::bytes(i * 9, i)); // all under 128 bytes
    Rig rig(1, tiny.path());
    rig.window->show();
    rig.window->SetupWindow();
    const QString target = scratch(QStringLiteral("tiny"));
    rig.setTarget(target);
    rig.window->Install();
    EXPECT_EQ(rig.window->progress().right, 39 * 6 - 1);
    const QImage shot = rig.window->grab().toImage();
    // x = 180 lies well inside the bar, which must be filled to its end even though each file is
    // tiny.
    EXPECT_EQ(shot.pixelColor(30 * 6, 28 * 6), QColor(0, 128, 128));
    EXPECT_EQ(shot.pixelColor(39 * 6 - 1, 28 * 6), QColor(Qt::black)); // the outline is intact
}

TEST_F(SetupInstall, BarGrowsAsTheCopyGoesAndNeverPassesItsEnd)
{
    rig.window->show();
    rig.window->SetupWindow();
    QList<int> rights;
    auto *timer = new QTimer(rig.window.get());
    timer->setInterval(0);
    // Samples the bar each time the copy lets the event loop run. The callback refers to a local
    // list, so the timer is stopped as soon as Install returns.
    QObject::connect(timer, &QTimer::timeout, [&] { rights.append(rig.window->progress().right); });
    timer->start();
    rig.setTarget(scratch(QStringLiteral("bar")));
    rig.window->Install();
    timer->stop();
    // More than ten samples show that the copy keeps returning to the event loop and does not
    // handle events just once.
    ASSERT_GT(rights.size(), 10);
    EXPECT_TRUE(std::is_sorted(rights.begin(), rights.end()));
    // The bar runs from 25 to 233, so a first sample under 100 was taken in its first 36 percent
    // or so.
    EXPECT_LT(rights.first(), 100);
    EXPECT_LE(rights.last(), 39 * 6 - 1);
    const QImage shot = rig.window->grab().toImage();
    // Thirty points from x = 25 to x = 228, to show that the steps painted one after another leave
    // no gaps.
    for (int x = 4 * 6 + 1; x < 39 * 6 - 1; x += 7)
        EXPECT_EQ(shot.pixelColor(x, 28 * 6), QColor(0, 128, 128)) << x;
}

TEST_F(SetupInstall, InstallWhileCopyingIsIgnored)
{
    rig.window->SetupWindow();
    const QString target = scratch(QStringLiteral("twice"));
    rig.setTarget(target);
    QString before, after;
    duringCopyOf(QStringLiteral("plxwdemo"), [&] {
        before = fileNameShown();
        QTest::mouseClick(rig.window->control(InstallerWindow::idInstall), Qt::LeftButton);
        QTest::keyClick(rig.window->control(InstallerWindow::idDirectory), Qt::Key_I, Qt::AltModifier);
        after = fileNameShown();
    });
    rig.window->Install();
    EXPECT_EQ(before, QStringLiteral("plxwdemo"));
    EXPECT_EQ(after, before); // a second copy would have run through every file by now
    expectInstalled(target, int(fileList.size()));
    rig.pump();
    rig.pump();
    // A second install started by either input would have sent its own commands, and a second box
    // would fail the next check.
    EXPECT_EQ(rig.servers[0]->count(WM_DDE_EXECUTE), 1);
    EXPECT_EQ(rig.messages.shown.size(), 1);
}

TEST_F(SetupInstall, CancellingDuringTheCopyStopsItAndKeepsFinishedFiles)
{
    // The kept names are in alphabetical order, as the listing below returns them, and not in the
    // order of copying.
    const struct {
        const char *how;
        const char *during;
        QStringList kept;
    } cases[] = {
        {"cancel", "plxwdemo", {}}, // caught in its first block: the part-copy goes
        {"cancel", "plxwdemo.hlp", {"plxwdemo", "plxwdemo.hlp"}}, // one block, so complete
        {"alt+c", "plxsfx3.wav", // empty: finished with its one read
         {"plxsfx1.wav", "plxsfx2.wav", "plxsfx3.wav", "plxwdemo", "plxwdemo.hlp", "plxwdemo.ini"}},
        {"close", "plxwdemo.ini", {"plxwdemo", "plxwdemo.hlp", "plxwdemo.ini"}},
    };
    for (const auto &c : cases) {
        // Each case ends its window, so each gets a rig and a target of its own.
        Rig rig(1, dist.path());
        rig.window->show();
        rig.window->SetupWindow();
        const QString target = scratch(QLatin1String(c.how) + QLatin1String(c.during));
        rig.setTarget(target);
        auto *timer = new QTimer(rig.window.get());
        timer->setInterval(0);
        const QString how = QLatin1String(c.how), during = QLatin1String(c.during);
        QObject::connect(timer, &QTimer::timeout, [&rig, timer, how, during] {
            auto *label = static_cast<QLabel *>(rig.window->control(InstallerWindow::idFileName));
            if (!rig.window->isCopying() || label->text() != during)
                return;
            // Stopped first, so that the events handled during the click, key press or close
            // cannot trigger it a second time.
            timer->stop();
            if (how == QLatin1String("cancel"))
                QTest::mouseClick(rig.window->control(InstallerWindow::idCancel), Qt::LeftButton);
            else if (how == QLatin1String("alt+c"))
                QTest::keyClick(rig.window->control(InstallerWindow::idPuzzles), Qt::Key_C, Qt::AltModifier);
            else
                rig.window->close();
        });
        timer->start();
        rig.window->Install();
        rig.pump();
        EXPECT_TRUE(rig.window->isEndRequested()) << c.how << " " << c.during;
        EXPECT_EQ(QDir(target).entryList(QDir::Files, QDir::Name), c.kept) << c.how << " " << c.during;
        for (const QString &name : c.kept)
            EXPECT_EQ(readAll(target + QLatin1Char('/') + name), dist.contents[name]);
        // Checked after pumping: a cancelled install creates no program group and ends without a
        // box.
        EXPECT_EQ(rig.servers[0]->count(WM_DDE_EXECUTE), 0);
        EXPECT_TRUE(rig.messages.shown.isEmpty());
    }
}

namespace {

TEST(ReplacingFileTest, ACopyRemovesWhatKilledInstallsLeftAndNothingARunningOneWrites)
{
    QTemporaryDir dir;
    const QString destination = dir.filePath("plxwdemo.hlp");
    // The callback makes one complete copy, in the order open, write, flush with the final
    // permissions, commit. A failing ASSERT inside it leaves only the lambda, so the test goes on
    // to the checks below.
    expectLitterCleared(destination, [&] {
        plxsetup::ReplacingFile file(destination);
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.write("help", 4));
        ASSERT_TRUE(file.flush(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        ASSERT_TRUE(file.commit());
    });
    QFile copied(destination);
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), "help");
}

} // namespace
