/*
 * Runs the program named by PLXWDEMO_PATH with --export, --import, --propose and --help, and
 * checks its exit status, its output and the files it leaves. Status 0 is success, 2 is a command
 * line that is wrong in itself, and 1 is a well-formed command that could not be carried out.
 * Tests that import first export a.ipuz from the AMADEUS puzzle, so a broken export fails them
 * too. Files are made in the fixture's folder, or on a small disk that the test fills.
 */
#include "FullDisk.h"
#include "Litter.h"
#include "SpecialFiles.h"
#include "TestEnv.h"
#include "exchange/IpuzImport.h"
#include "puzzle/Byline.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class CommandLineTest : public ProgramTest {
protected:
    using Run = ProgramRun;
    Run run(const QStringList& args) { return runProgram(QStringLiteral(PLXWDEMO_PATH), args, dir.path(), 20000); }
    // Read only as the source of exports. Note the order of arguments: --export takes the new file
    // first and the puzzle second, --import takes the source first and the new puzzle second.
    const QString amadeus = QStringLiteral(PLX_RESOURCES_DIR "/AMADEUS.PLX");
};

TEST_F(CommandLineTest, ExportsAndImportsWithoutAWindow)
{
    // The format follows from the ending of the name alone. QFile::size gives 0 for a file that
    // does not exist, so the size check also catches an export that wrote nothing. The a.ipuz made
    // here is the input of the import below.
    for (const char* name : {"a.ipuz", "a.txt", "a.html"}) {
        const Run r = run({"--export", tempPath(name), amadeus});
        EXPECT_EQ(r.status, 0) << name << r.err.toStdString();
        EXPECT_TRUE(r.err.isEmpty());
        EXPECT_GT(QFile(tempPath(name)).size(), 1000) << name;
    }
    EXPECT_TRUE(readBytes(tempPath("a.txt")).startsWith("AMADEUS\nby William Shakespeare\n"));

    const Run r = run({"--import", tempPath("a.ipuz"), tempPath("B.PLX")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(readBytes(tempPath("B.PLX")), readBytes(amadeus));
    // The author comes back as the byline of the new puzzle, as it went.
    EXPECT_EQ(readBytes(tempPath(kBylineFileName)), "B William Shakespeare\r\n");
    // The byline file keys the author by the puzzle's base name, B for B.PLX, and leaves out the
    // word "by"; the lookup puts it back.
    EXPECT_EQ(LookUpByline(tempPath("B.PLX")), "by William Shakespeare");
}

TEST_F(CommandLineTest, HelpPrintsTheUsageWithoutAWindow)
{
    // Help that was asked for goes to standard output with status 0; the usage text for bad
    // arguments goes to standard error with status 2.
    for (const char* help : {"--help", "-h"}) {
        const Run r = run({help});
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.out.startsWith("usage: plxwdemo --export")) << r.out.toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    }
}

TEST_F(CommandLineTest, ProposesAcrosticsWithoutAWindow)
{
    const Run r = run(
        {"--propose", "Mark Twain", "Tom Sawyer",
         "He had discovered a great law of human action, without knowing it, namely, that in order to "
         "make a man or a boy covet a thing, it is only necessary to make the thing difficult to attain"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // The initials spell the author's last name and then the title without its space: TWAIN (5)
    // and TOMSAWYER (9), so 14 answers.
    EXPECT_TRUE(r.out.contains("TWAINTOMSAWYER\t")) << r.out.toStdString();
    EXPECT_EQ(run({"--propose", "Mark Twain"}).status, 2);
    // Three arguments are the right number, so this is no usage error, but a quotation of dots has
    // no letters to build answers from.
    EXPECT_EQ(run({"--propose", "Mark Twain", "Tom Sawyer", "..."}).status, 1);
}

TEST_F(CommandLineTest, SaysWhatWentWrongWritesNothingAndFails)
{
    // One input for each way to fail: JSON that breaks off, valid JSON of another kind of puzzle,
    // a record of 100 bytes where 9783 are needed, and a target that is already there.
    writeBytes(tempPath("bad.ipuz"), "{\"version\": ");
    writeBytes(tempPath("cross.ipuz"), R"({"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"]})");
    writeBytes(tempPath("short.PLX"), QByteArray(100, 'x'));
    writeBytes(tempPath("Kept.PLX"), "mine");
    ASSERT_EQ(run({"--export", tempPath("a.ipuz"), amadeus}).status, 0);
    struct Case {
        QStringList args;
        int status;
        const char* message;
        // A name in the test's folder that must not exist after the run; nullptr skips that check.
        const char* notWritten;
    } cases[] = {
        {{"--export"}, 2, "usage: plxwdemo --export", nullptr},
        {{"--export", "x.ipuz", "a", "b"}, 2, "usage:", nullptr},
        {{"--export", tempPath("x.doc"), amadeus}, 2, "ending in .ipuz, .txt or .html", "x.doc"},
        {{"--export", tempPath("x.ipuz"), tempPath("none.PLX")}, 1, "none.PLX is not a puzzle file", "x.ipuz"},
        {{"--export", tempPath("x.ipuz"), tempPath("short.PLX")}, 1, "shorter than 9783 bytes", "x.ipuz"},
        {{"--export", tempPath("no/such/x.ipuz"), amadeus}, 1, "cannot be written", nullptr},
        {{"--import", tempPath("bad.ipuz"), tempPath("N.PLX")}, 1, "not valid JSON", "N.PLX"},
        {{"--import", tempPath("cross.ipuz"), tempPath("N.PLX")}, 1, "holds a crossword puzzle", "N.PLX"},
        {{"--import", tempPath("none.ipuz"), tempPath("N.PLX")}, 1, "does not exist", "N.PLX"},
        {{"--import", tempPath("a.ipuz"), tempPath("N.txt")}, 2, "is not a PLX puzzle name", "N.txt"},
        {{"--import", tempPath("a.ipuz"), tempPath("Kept.PLX")}, 1, "already exists", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Run r = run(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        if (c.notWritten) {
            EXPECT_FALSE(QFile::exists(tempPath(c.notWritten)));
        }
    }
    EXPECT_EQ(readBytes(tempPath("Kept.PLX")), "mine");
}

TEST_F(CommandLineTest, NeverWritesThroughALinkNorReplacesWhatIsNoFile)
{
    ASSERT_EQ(run({"--export", tempPath("a.ipuz"), amadeus}).status, 0);
    ASSERT_TRUE(QDir().mkdir(tempPath("elsewhere")));
    writeBytes(tempPath("elsewhere/theirs"), "theirs");
    enum What { LinkToFile, DanglingLink, Fifo, Folder };
    struct Case {
        const char* command;
        const char* name;
        What what;
        int status;
        const char* message;  // nullptr: a regular file is written in place of the link
    } cases[] = {
        {"--export", "l.ipuz", LinkToFile, 0, nullptr},
        {"--export", "d.txt", DanglingLink, 0, nullptr},
        {"--export", "f.html", Fifo, 1, "f.html cannot be written: it is not a regular file."},
        {"--export", "dir.ipuz", Folder, 1, "dir.ipuz cannot be written: it is a folder."},
        {"--import", "L.PLX", LinkToFile, 1, "L.PLX already exists; nothing was imported."},
        {"--import", "D.PLX", DanglingLink, 1, "D.PLX already exists; nothing was imported."},
        {"--import", "F.PLX", Fifo, 1, "F.PLX already exists; nothing was imported."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.name);
        const QString path = tempPath(c.name);
        // Only the dangling link points here. The name differs from case to case, and if it exists
        // after the run, the program wrote through the link.
        const QString missing = tempPath(QString("elsewhere/missing-") + c.name);
        switch (c.what) {
        case LinkToFile: ASSERT_TRUE(QFile::link(tempPath("elsewhere/theirs"), path)); break;
        case DanglingLink: ASSERT_TRUE(QFile::link(missing, path)); break;
        // Opening a FIFO for writing normally waits for a reader, so an export that did not look
        // first would hang here.
        case Fifo: ASSERT_TRUE(makeFifo(path)); break;
        case Folder: ASSERT_TRUE(QDir().mkdir(path)); break;
        }
        const bool isExport = QString(c.command) == "--export";
        const Run r = isExport ? run({c.command, path, amadeus}) : run({c.command, tempPath("a.ipuz"), path});
        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        const QFileInfo after(path);
        if (c.message) {
            EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
            // The link itself has to be examined: an existence check that follows links reports a
            // dangling one as absent, and the import would then go ahead.
            EXPECT_EQ(after.isSymLink(), c.what == LinkToFile || c.what == DanglingLink) << "left as it was";
            EXPECT_EQ(after.isDir(), c.what == Folder);
        } else {
            // isFile follows links and is true for a link to a file, so isSymLink has to rule that
            // out. The size tells the new export from the six bytes of "theirs".
            EXPECT_TRUE(after.isFile() && !after.isSymLink());
            EXPECT_GT(after.size(), 1000);
        }
        EXPECT_EQ(readBytes(tempPath("elsewhere/theirs")), "theirs");
        EXPECT_FALSE(QFileInfo::exists(missing));
    }
}

TEST_F(CommandLineTest, AFullDiskFailsLoudlyAndLeavesTheOldFileWhole)
{
    FullDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason();
    // This export goes to the ordinary folder, so the import below has a whole source and can fail
    // only at its target.
    ASSERT_EQ(run({"--export", tempPath("a.ipuz"), amadeus}).status, 0);
    // Has to be written before the disk is filled, while there is still room for it.
    writeBytes(disk.path("old.ipuz"), "the old export");
    disk.fill();
    for (const char* name : {"new.ipuz", "new.txt", "new.html", "old.ipuz"}) {
        SCOPED_TRACE(name);
        const Run r = run({"--export", disk.path(name), amadeus});
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.err.contains(disk.path(name) + " cannot be written: the disk is full.")) << r.err.toStdString();
    }
    const Run r = run({"--import", tempPath("a.ipuz"), disk.path("NEW.PLX")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("the disk is full")) << r.err.toStdString();
    EXPECT_EQ(readBytes(disk.path("old.ipuz")), "the old export");
    // Hidden entries are listed too, so a partly written file left under a dot name would fail the
    // comparison.
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{".filler", "old.ipuz"}));
}

TEST_F(CommandLineTest, AnExportClearsWhatAKilledExportLeftBehind)
{
    // The export is passed as a callback so that the helper decides when it runs; the same path is
    // given to both, since the leftovers belong to that target.
    expectLitterCleared(tempPath("OUT.ipuz"), [&] { EXPECT_EQ(run({"--export", tempPath("OUT.ipuz"), amadeus}).status, 0); });
}

} // namespace
