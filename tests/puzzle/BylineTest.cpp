/*
 * Checks how LookUpByline turns a puzzle's path into a caption, using a PALIMPX.BYS file written
 * into the same folder. The first line whose key equals the puzzle's base name, compared without
 * regard to case, supplies the text after "by"; with no file or no match the caption is a fixed
 * fallback. A file that opens but fails while being read raises FileError instead of giving the
 * fallback.
 */
#include "TestEnv.h"
#include "platform/FileError.h"
#include "puzzle/Byline.h"

#include <QDir>
#include <QFile>
#include <optional>

namespace {

class BylineTest : public ProgramTest {};

TEST_F(BylineTest, TheFirstLineWhoseKeyMatchesGivesTheByline)
{
    // Thirty characters, of which the caption keeps 22. "Last line without an end" is cut at the
    // same length and loses its final "nd".
    const QByteArray thirty = "123456789012345678901234567890";
    struct Case {
        // An absent file and an empty one are separate cases, though both end in the fallback.
        std::optional<QByteArray> file;  // none: no byline file
        const char* puzzle;
        const char* caption;
    } cases[] = {
        {"amadeus Anon\r\n", "AMADEUS.PLX", "by Anon"},
        {"OTHER X\r\nAMADEUS " + thirty + "\r\n", "AMADEUS.PLX", "by 1234567890123456789012"},
        {"AMADEUSX Anon\r\n", "AMADEUS.PLX", "an Palimphrase puzzle"},
        {"AMADEUS\r\n", "AMADEUS.PLX", "an Palimphrase puzzle"},
        {"AMADEUS First\r\nAMADEUS Second\r\n", "AMADEUS.PLX", "by First"},
        {"AMADEUS   spaced\r\n", "AMADEUS.PLX", "by   spaced"},
        {"AMADEUS Last line without an end", "AMADEUS.PLX", "by Last line without an e"},
        {"amadeus Unix line\nnext one\n", "AMADEUS.PLX", "by Unix line"},
        {" AMADEUS Leading space\r\n", "AMADEUS.PLX", "an Palimphrase puzzle"},
        {"", "AMADEUS.PLX", "an Palimphrase puzzle"},
        {std::nullopt, "AMADEUS.PLX", "an Palimphrase puzzle"},
        // Puzzle names are compared in capitals too.
        {"AMADEUS Anon\r\n", "amadeus.plx", "by Anon"},
        {"Mozart-1 W.A.M.\r\n", "mozart-1.plx", "by W.A.M."},
    };
    for (const Case& c : cases) {
        // The cases share one folder, so the previous case's file must go first; otherwise the
        // case without a file would read it.
        QDir(dir.path()).remove("PALIMPX.BYS");
        if (c.file)
            writeBytes(tempPath("PALIMPX.BYS"), *c.file);
        EXPECT_EQ(LookUpByline(tempPath(c.puzzle)), QString(c.caption)) << (c.file ? c.file->constData() : "(none)");
    }
}

TEST_F(BylineTest, ALongLineIsReadTo255CharactersAndItsRestSkipped)
{
    // The line has 406 characters before its end, so 151 lie beyond the 255 that are read. SECOND
    // is found only if reading carries on past them to the next line.
    const QByteArray longLine = "FIRST " + QByteArray(400, 'x') + "\r\n";
    writeBytes(tempPath("PALIMPX.BYS"), longLine + "SECOND Found\r\n");
    EXPECT_EQ(LookUpByline(tempPath("SECOND.PLX")), "by Found");
}

TEST_F(BylineTest, TheBylineFileIsFoundWhateverItsCaseAndOnlyBesideThePuzzle)
{
    writeBytes(tempPath("palimpx.bys"), "AMADEUS Anon\r\n");
    EXPECT_EQ(LookUpByline(tempPath("AMADEUS.PLX")), "by Anon");
    ASSERT_TRUE(QDir(dir.path()).mkpath("sub"));
    // The parent folder still holds a matching file, so the fallback shows that the search does
    // not climb.
    EXPECT_EQ(LookUpByline(tempPath("sub/AMADEUS.PLX")), "an Palimphrase puzzle");
}

TEST_F(BylineTest, AByLineFileThatCannotBeReadAfterOpeningReachesTheErrorBox)
{
    // This process's own memory opens but its first page cannot be read.
    ASSERT_TRUE(QFile::link("/proc/self/mem", tempPath("PALIMPX.BYS")));
    // The /proc entry counts as a regular file, so it passes as a byline file and fails only at
    // the read.
    EXPECT_THROW(LookUpByline(tempPath("AMADEUS.PLX")), FileError);
}

} // namespace
