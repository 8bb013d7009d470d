/*
 * Runs the Export and Import menu items of the real window, with a seam standing in for the person
 * at the dialogs. A test queues file names in seam->files and button answers in seam->answers
 * before it triggers an item, then reads back what was shown from fileChoices and messages. The
 * results on disk and the shared puzzle state are checked after that. The fixture writes the
 * sample record to CAT.PLX first, so each test has a puzzle file to open or compare with.
 */
#include "AppFixture.h"
#include "FullDisk.h"
#include "exchange/ExportFormats.h"
#include "puzzle/Byline.h"
#include "puzzle/SharedState.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

class ExchangeMenuTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        start();
        win().show();
        sample = samplePuzzle();
        samplePath = writePuzzle("CAT.PLX", sample);
    }
    PuzzleRecord sample;
    QString samplePath;
};

TEST_F(ExchangeMenuTest, ExportIsThereWhileAPuzzleIsLoadedAndWritesTheTypeTheNameAsks)
{
    EXPECT_FALSE(win().Export1->isEnabled());
    open(samplePath);
    EXPECT_TRUE(win().Export1->isEnabled());

    seam->files.push_back(tempPath("cat.html"));
    win().Export1->trigger();
    ASSERT_EQ(seam->fileChoices.size(), 2u);
    EXPECT_EQ(seam->fileChoices.back().title, "Export puzzle");
    EXPECT_EQ(seam->fileChoices.back().acceptLabel, "Save");
    // The proposal is the loaded puzzle's own name with .ipuz for its extension. The HTML page
    // below therefore comes from the name chosen, cat.html, and not from the proposal.
    EXPECT_EQ(seam->fileChoices.back().fileNameShown, tempPath("CAT.ipuz"));
    EXPECT_TRUE(readBytes(tempPath("cat.html")).startsWith("<!DOCTYPE html>"));

    // Another extension is refused; an existing file is kept unless the answer is Yes.
    seam->files.push_back(tempPath("cat.doc"));
    win().Export1->trigger();
    EXPECT_EQ(seam->messageTexts().back(), "A puzzle is exported to a file ending in .ipuz, .txt or .html.");
    EXPECT_FALSE(QFile::exists(tempPath("cat.doc")));
    // Known content shows that the answer No left the file alone.
    writeBytes(tempPath("cat.txt"), "keep");
    seam->files.push_back(tempPath("cat.txt"));
    seam->answers.push_back(ModalResult::No);
    win().Export1->trigger();
    EXPECT_EQ(seam->messageTexts().back(), "Do you want to overwrite?");
    EXPECT_EQ(readBytes(tempPath("cat.txt")), "keep");

    solve(samplePath);
    EXPECT_TRUE(win().Export1->isEnabled());
}

TEST_F(ExchangeMenuTest, ImportMakesANewPuzzleFileAndOpensItForConstruction)
{
    QJsonObject doc = QJsonDocument::fromJson(exportIpuz(sample, {"Cat & Mouse", "A. Setter"})).object();
    // The sample's acrostic is TCS, so this one letter provokes a warning without making the
    // import fail.
    doc[kAcrosticKey] = "TCX";
    writeBytes(tempPath("cat.ipuz"), QJsonDocument(doc).toJson());
    // The names are used in order: the first answers the import dialog, the second names the new
    // puzzle.
    seam->files.push_back(tempPath("cat.ipuz"));
    seam->files.push_back(tempPath("NEW.PLX"));
    win().Import1->trigger();

    // The new puzzle's name is proposed from the title the file gives.
    ASSERT_EQ(seam->fileChoices.size(), 2u);
    EXPECT_EQ(seam->fileChoices[0].title, "Import ipuz acrostic");
    EXPECT_EQ(seam->fileChoices[1].title, "Construct new puzzle");
    EXPECT_EQ(seam->fileChoices[1].fileNameShown, tempPath("Cat_Mouse.PLX"));
    // Its author is the new puzzle's byline.
    EXPECT_EQ(LookUpByline(tempPath("NEW.PLX")), "by A. Setter");
    EXPECT_EQ(PuzzleMode, EditingAcrostic);
    EXPECT_EQ(win().windowTitle(), "Palimphrase - NEW.PLX");
    // Byte equality shows that the wrong acrostic led to the warning only and did not reach the
    // record.
    EXPECT_EQ(readBytes(tempPath("NEW.PLX")), recordBytes(sample));
    EXPECT_FALSE(puzzleModified);
    // The warning comes last, once the puzzle is on screen.
    ASSERT_FALSE(seam->messages.empty());
    EXPECT_EQ(seam->messages.back().caption, "Puzzle imported");
    EXPECT_TRUE(seam->messages.back().text.contains("The acrostic TCX does not match"));
}

TEST_F(ExchangeMenuTest, ImportOfACrosswordIsRefusedByNameAndAsksNothingMore)
{
    writeBytes(tempPath("cross.ipuz"), R"({"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"]})");
    seam->files.push_back(tempPath("cross.ipuz"));
    win().Import1->trigger();
    // One choice means that no name for a new puzzle was asked for.
    EXPECT_EQ(seam->fileChoices.size(), 1u);
    ASSERT_EQ(seam->messages.size(), 1u);
    EXPECT_EQ(seam->messages[0].caption, "Palimphrase Warning");
    EXPECT_TRUE(seam->messages[0].text.contains("holds a crossword puzzle, not an acrostic"));
    EXPECT_EQ(PuzzleMode, NoPuzzle);
}

TEST_F(ExchangeMenuTest, ExportOverAFileOnAFullDiskSaysSoAndKeepsTheOldFile)
{
    FullDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason();
    open(samplePath);
    writeBytes(disk.path("cat.html"), "the old page");
    // The old page has to be written before this, while there is still room for it.
    disk.fill();
    seam->files.push_back(disk.path("cat.html"));
    seam->answers.push_back(ModalResult::Yes);
    win().Export1->trigger();
    EXPECT_EQ(seam->messageTexts().back(), disk.path("cat.html") + " cannot be written: the disk is full.");
    EXPECT_EQ(readBytes(disk.path("cat.html")), "the old page");
    // No partly written file may stay behind. QDir::Hidden is needed to list .filler, whose name
    // starts with a dot.
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{".filler", "cat.html"}));
}

} // namespace
