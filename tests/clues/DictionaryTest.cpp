/*
 * Checks how the Dictionary command turns the UserDic setting into a running program.
 * splitCommandLine is tried alone on a table of lines; DictionaryTest then triggers the menu
 * command with the real launcher inside SpyLauncher, and DictionaryCommandTest with one that
 * starts nothing. In the real runs a small recorder writes its arguments to a file in the records
 * folder, and the tests read that file back. Settings are written first, then comes start(), then
 * the menu command; endRuns makes the recorders leave.
 */
#include "AppFixture.h"
#include "platform/CommandLine.h"
#include "platform/ProgramLauncher.h"
#include "puzzle/Preferences.h"
#include "puzzle/SharedState.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Inside single quotes a backslash is plain text; inside double quotes it drops out before a quote
// but stays before an n. Quoted and bare pieces that touch make one word, so a'b c'd is ab cd, and
// a pair of quotes around nothing still gives a word. A backslash at the very end stands for
// itself.
TEST(SplitCommandLine, WordsAreSplitAsAShellSplitsThemAndNothingIsExpanded)
{
    struct Case {
        const char* line;
        QStringList words;
    } cases[] = {
        {"dict", {"dict"}},
        {"  dict   -d  wn\t", {"dict", "-d", "wn"}},
        {"'my dict' \"two words\"", {"my dict", "two words"}},
        {"a'b c'd", {"ab cd"}},
        {"say \"he said \\\"hi\\\"\"", {"say", "he said \"hi\""}},
        {"say 'no \\\" escapes'", {"say", "no \\\" escapes"}},
        {"say \"keep \\n as is\"", {"say", "keep \\n as is"}},
        {"one\\ word", {"one word"}},
        {"empty '' \"\"", {"empty", "", ""}},
        {"trailing\\", {"trailing\\"}},
        {"a;b | c $(rm -rf x) `id` > out < in && d * ~", {"a;b", "|", "c", "$(rm", "-rf", "x)", "`id`", ">", "out",
                                                       "<", "in", "&&", "d", "*", "~"}},
        {"echo $HOME", {"echo", "$HOME"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const auto words = splitCommandLine(c.line);
        ASSERT_TRUE(words.has_value()) << c.line;
        EXPECT_EQ(*words, c.words) << c.line;
    }
    // A quote left open gives no list at all, not a partial one. In the third line the backslash
    // makes the second quote plain text, so the first is never closed.
    for (const char* open : {"'unclosed", "\"unclosed", "a \"b\\\""})
        EXPECT_FALSE(splitCommandLine(open).has_value()) << open;
}

// Passes every call to the real launcher and notes it.
class SpyLauncher : public ProgramLauncher {
public:
    QStringList calls;
    std::unique_ptr<ProgramLauncher> real = makeProcessLauncher();
    // An instance of 0 means that the start failed; the value goes back unchanged, so the caller
    // can later ask about that program or bring it forward.
    qint64 start(const QString& commandLine) override
    {
        const qint64 i = real->start(commandLine);
        calls << QString("start %1").arg(i != 0 ? "ok" : "failed");
        return i;
    }
    // Not noted in calls, so the expected lists hold starts and forwards alone, however often the
    // program asks.
    bool isRunning(qint64 instance) override { return real->isRunning(instance); }
    void bringForward(qint64 instance) override
    {
        calls << "forward";
        real->bringForward(instance);
    }
};

// Options > Dictionary with the real launcher and a recording stand-in program.
class DictionaryTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        records = tempPath("records");
        ASSERT_TRUE(QDir().mkpath(records));
        // Started programs inherit this, so it must be set before the menu command runs. Without
        // it the recorder ends at once and writes nothing.
        qputenv("PLX_RECORD_DIR", QFile::encodeName(records));
        // The stand-in is found by the program search under a short name, as a
        // dictionary would be: the command line has room for 79 characters only.
        ASSERT_TRUE(QDir().mkpath(tempPath("bin")));
        ASSERT_TRUE(QFile::link(PLX_RECORD_ARGS, tempPath("bin/plxrec")));
        oldPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(tempPath("bin")) + ":" + oldPath);
        // What a shell would make lands here, where the stand-in starts too.
        oldCurrent = QDir::currentPath();
        QDir::setCurrent(dir.path());
        auto s = std::make_unique<SpyLauncher>();
        spy = s.get();
        installProgramLauncher(std::move(s));
    }
    void TearDown() override
    {
        // Comes first, while the spy and the records folder are in place. A recorder left alone
        // would stay for up to a minute, 3000 waits of 20 ms.
        endRuns();
        qunsetenv("PLX_RECORD_DIR");
        qputenv("PATH", oldPath);
        QDir::setCurrent(oldCurrent);
        AppTest::TearDown();
    }

    void configure(const QString& userDic)
    {
        writeSettings("[PalimpxWin]\r\nUserDic=" + userDic.toLatin1() + "\r\n");
    }
    // Sorted by name, not by time of start: run-1000 comes before run-999. Files of ended runs
    // stay, so the list grows during a test.
    QStringList runs() const { return QDir(records).entryList({"run-*"}, QDir::Files, QDir::Name); }
    // True for n or more runs, counted from the beginning of the test; after 5 seconds it gives up
    // with false.
    bool waitForRuns(int n) const
    {
        return QTest::qWaitFor([&] { return runs().size() >= n; }, 5000);
    }
    QStringList argsOf(const QString& run) const
    {
        QByteArray bytes = readBytes(QDir(records).filePath(run));
        // A NUL follows each argument, the last one too. Left in, it would make the split add an
        // empty word at the end.
        if (bytes.endsWith('\0'))
            bytes.chop(1);
        QStringList out;
        for (const QByteArray& a : bytes.split('\0'))
            out << QString::fromLocal8Bit(a);
        // Splitting an empty array still gives one empty piece, so a run without arguments gets
        // its empty list here.
        return bytes.isEmpty() ? QStringList() : out;
    }
    // Tells every stand-in to end and waits until none runs.
    void endRuns()
    {
        writeBytes(QDir(records).filePath("stop"), "");
        for (const QString& r : runs()) {
            // The name run-123 leaves 123 after its first four characters, which the real launcher
            // takes as an instance.
            const qint64 pid = r.mid(4).toLongLong();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !spy->real->isRunning(pid); }, 5000));
        }
        // Left in place, it would make the next recorder leave its waiting loop at the first look.
        QFile::remove(QDir(records).filePath("stop"));
    }

    QString records;
    SpyLauncher* spy = nullptr;
    QByteArray oldPath;
    QString oldCurrent;
    const QString program = QStringLiteral("plxrec");
};

TEST_F(DictionaryTest, TwoCommandsWhileItRunsStartItOnceAndAfterItEndedItStartsAgain)
{
    configure(program + " first");
    start();
    win().Dictionary1->trigger();
    ASSERT_TRUE(waitForRuns(1));
    win().Dictionary1->trigger();
    EXPECT_EQ(spy->calls, (QStringList{"start ok", "forward"}));
    // Gives an unwanted second program time to write its file before the files are counted.
    QTest::qWait(100);
    EXPECT_EQ(runs().size(), 1);

    endRuns();
    win().Dictionary1->trigger();
    ASSERT_TRUE(waitForRuns(2));
    EXPECT_EQ(spy->calls, (QStringList{"start ok", "forward", "start ok"}));
    EXPECT_TRUE(seam->messages.empty());
}

TEST_F(DictionaryTest, QuotedArgumentsArriveAsTheWordsAShellWouldMake)
{
    configure(program + " 'two words' \"say \\\"hi\\\"\" plain");
    start();
    win().Dictionary1->trigger();
    ASSERT_TRUE(waitForRuns(1));
    EXPECT_EQ(argsOf(runs().first()), (QStringList{"two words", "say \"hi\"", "plain"}));
}

TEST_F(DictionaryTest, AQuotedPathWithSpacesStartsThatProgram)
{
    ASSERT_TRUE(QDir().mkpath(tempPath("My Dict")));
    ASSERT_TRUE(QFile::link(PLX_RECORD_ARGS, tempPath("My Dict/plx rec")));
    const QString quoted = "\"" + tempPath("My Dict/plx rec") + "\"";
    // The longer row adds a blank and a quoted argument, 1 + 11 = 12 characters; a command above
    // 79 would be cut.
    ASSERT_LE(quoted.size() + 12, 79) << "the temporary folder's path is too long for the test";
    // Alone, and followed by a quoted argument: both quotes at the ends of the value.
    const struct {
        QString value;
        QStringList args;
    } rows[] = {{quoted, {}}, {quoted + " \"two words\"", {"two words"}}};
    // The names do not tell which run is the newest, so it is found as the one not seen yet.
    QStringList seen;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value.toStdString());
        configure(row.value);
        windows.reset();
        start();
        win().Dictionary1->trigger();
        ASSERT_TRUE(waitForRuns(int(seen.size()) + 1));
        for (const QString& run : runs())
            if (!seen.contains(run)) {
                EXPECT_EQ(argsOf(run), row.args);
                seen << run;
            }
        endRuns();
    }
    // Preferences shows the command with its quotes, so OK keeps it working.
    seam->forms.push_back([&](Form& f) {
        // The last row's settings are still in force, hence rows[1].
        EXPECT_EQ(static_cast<TPreferences&>(f).DicPath->text(), rows[1].value);
        f.close();
    });
    win().Preferences1->trigger();
}

TEST_F(DictionaryTest, ShellSyntaxStartsOnlyTheNamedProgramWithItAsPlainArguments)
{
    const QString marker = "ran";
    // The words part at blanks alone: a;touch stays one word, and the bracketed touch command
    // becomes two.
    configure(program + " a;touch " + marker + " | touch " + marker + " $(touch " + marker + ") > " + marker);
    start();
    win().Dictionary1->trigger();
    ASSERT_TRUE(waitForRuns(1));
    EXPECT_EQ(argsOf(runs().first()), (QStringList{"a;touch", marker, "|", "touch", marker, "$(touch", marker + ")",
                                                   ">", marker}));
    QTest::qWait(100);
    // SetUp made the temporary folder the current one, so a touch run by a shell would leave its
    // file there.
    EXPECT_FALSE(QFile::exists(tempPath(marker)));
    EXPECT_EQ(runs().size(), 1);
}

TEST_F(DictionaryTest, AProgramThatCannotStartShowsNothingAndTheNextCommandTriesAgain)
{
    // A failed start leaves no instance behind, so the second command is a start again and not a
    // forward.
    configure("plx-no-such-dictionary-program --word");
    start();
    win().Dictionary1->trigger();
    win().Dictionary1->trigger();
    EXPECT_EQ(spy->calls, (QStringList{"start failed", "start failed"}));
    EXPECT_TRUE(seam->messages.empty());
    EXPECT_TRUE(sounds->calls.isEmpty());
}

// The same command with the recording launcher, where nothing really starts.
class DictionaryCommandTest : public AppTest {};

TEST_F(DictionaryCommandTest, AnEmptyOrMissingCommandWarnsThatNoDictionaryIsConfigured)
{
    for (const QByteArray& text : {QByteArray(""), QByteArray("[PalimpxWin]\r\nUserDic=\r\n")}) {
        writeSettings(text);
        start();
        seam->clear();
        sounds->calls.clear();
        win().Dictionary1->trigger();
        EXPECT_EQ(seam->messageTexts(), QStringList{"Dictionary not configured!"});
        EXPECT_EQ(seam->messages.at(0).caption, "Palimphrase Warning");
        EXPECT_EQ(sounds->calls, QStringList{"async PLXSFX2.WAV"});
        EXPECT_TRUE(launcher->calls.isEmpty());
        windows.reset();
    }
}

TEST_F(DictionaryCommandTest, ACommandLongerThan79CharactersIsCutTo79)
{
    // This makes 5 + 90 = 95 characters, of which the cut leaves dict, the blank and 74 times w.
    const QString longCommand = "dict " + QString(90, 'w');
    writeSettings("[PalimpxWin]\r\nUserDic=" + longCommand.toLatin1() + "\r\n");
    start();
    win().Dictionary1->trigger();
    EXPECT_EQ(launcher->calls, QStringList{"start " + longCommand.left(79)});
}

// Of the four commands the first fails, the second starts, the third finds the program running,
// and the fourth starts anew after endAll. The failed start takes no number, so the forward names
// instance 1.
TEST_F(DictionaryCommandTest, AFailedStartCountsAsNotRunningAndARunningOneIsBroughtForward)
{
    writeSettings("[PalimpxWin]\r\nUserDic=dict\r\n");
    start();
    launcher->failStarts = true;
    win().Dictionary1->trigger();
    launcher->failStarts = false;
    win().Dictionary1->trigger();
    win().Dictionary1->trigger();
    launcher->endAll();
    win().Dictionary1->trigger();
    EXPECT_EQ(launcher->calls, (QStringList{"start dict", "start dict", "forward 1", "start dict"}));
}

} // namespace
