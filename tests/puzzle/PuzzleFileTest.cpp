/*
 * Fixes the byte layout of a puzzle record and the rules for loading, saving and creating puzzle
 * files. A load fills the global puzzle and sets puzzleFile, which a later WritePuzzleFile uses as
 * its target; CreatePuzzleFile is given its path instead. Records that would reach outside the
 * grid are refused with nothing changed, whereas a file one byte short still overwrites most of
 * the record before its error is raised. The expected sizes rest on a record of 9783 bytes.
 */
#include "TestEnv.h"
#include "platform/FileError.h"
#include "puzzle/PuzzleFile.h"
#include "puzzle/SharedState.h"

#include <QDir>

namespace {

class PuzzleFileTest : public ProgramTest {};

// Returns the code of the FileError raised by the load, or 0 when it succeeds.
int readError(const QString& path)
{
    try {
        ReadPuzzleFile(path);
    } catch (const FileError& e) {
        return e.code();
    }
    return 0;
}

TEST(PuzzleRecordLayout, CellsAndAnswersDecodeAsStored)
{
    alignas(2) PuzzleRecord rec;
    rec.clear();
    // Index 105 is letter 1 of clue 5 (clue + 100 * letter), and 1203 is column 12, row 3 (100 *
    // column + row). Index 106 was only cleared, and its 0 decodes to (0, 0).
    rec.setAnswer(105, 1203);
    EXPECT_EQ(AnswerCell(rec, 105), (CellPos{12, 3}));
    EXPECT_EQ(AnswerCell(rec, 106), (CellPos{0, 0}));
    EXPECT_EQ(ClueLabel(1), "A");
    EXPECT_EQ(ClueLabel(26), "Z");
    EXPECT_EQ(ClueLabel(27), "a");
    EXPECT_EQ(ClueLabel(31), "e");

    // Cell (31, 12) is the last of the grid arrays.
    rec.setSol(31, 12, 'Q');
    rec.setUse(31, 12, 0x0102);
    const QByteArray bytes = recordBytes(rec);
    // Two 16-bit counts take 4 bytes and the grid has 31 * 12 = 372 cells, so the last cell's
    // letter is at 4 + 371 = 375. A second block of 372 bytes follows; the two-byte uses then
    // start at 748, which puts the last one at 748 + 2 * 371 = 1490.
    EXPECT_EQ(bytes[375], 'Q');
    EXPECT_EQ(bytes[1490], 0x02);
    EXPECT_EQ(bytes[1491], 0x01);
    // Elements are counted from 1, so element 105 lies 104 places in. Its low byte is 0xB3, and
    // the cast keeps the comparison between chars.
    EXPECT_EQ(bytes[1492 + 2 * 104], char(1203 & 0xFF)) << "answerMap element 105, little-endian";
}

TEST_F(PuzzleFileTest, AWholeRecordLoadsAndAShortOneOverwritesItsFirstPart)
{
    const PuzzleRecord sample = samplePuzzle();
    writeBytes(tempPath("good.plx"), recordBytes(sample));
    EXPECT_EQ(readError(tempPath("good.plx")), 0);
    EXPECT_EQ(recordBytes(puzzle), recordBytes(sample));
    EXPECT_EQ(puzzleFile, tempPath("good.plx"));

    // 9782 bytes: the record takes those bytes, then the read fails.
    PuzzleRecord other = sample;
    // One change near the start of the record and one in the last clue, so the comparison notices
    // a load that stops early.
    other.setEntry(2, 1, 'Q');
    other.setClueDefinition(31, "last definition");
    const QByteArray shortBytes = recordBytes(other).left(9782);
    writeBytes(tempPath("short.plx"), shortBytes);
    EXPECT_EQ(readError(tempPath("short.plx")), FileError::ReadBeyondEnd);
    EXPECT_EQ(recordBytes(puzzle).left(9782), shortBytes);
    // The one byte missing from the file keeps its value from the load before.
    EXPECT_EQ(recordBytes(puzzle).at(9782), recordBytes(sample).at(9782));
    // The name changes although the load failed, so a save after this would go to the short file.
    EXPECT_EQ(puzzleFile, tempPath("short.plx"));

    // Unless what it would leave does not fit the grid: 32000 columns.
    puzzle = sample;
    // The explicit length is needed because the literal contains zero bytes. Read as little-endian
    // 16-bit numbers they are 0x7D00 = 32000 columns and 12 rows.
    writeBytes(tempPath("tiny.plx"), QByteArray("\x00\x7D\x0C\x00", 4));
    EXPECT_EQ(readError(tempPath("tiny.plx")), FileError::ReadBeyondEnd);
    EXPECT_EQ(recordBytes(puzzle), recordBytes(sample));
}

TEST_F(PuzzleFileTest, ALongerFileKeepsItsTailAfterASave)
{
    const PuzzleRecord sample = samplePuzzle();
    const QByteArray tail(17, '\x7F');
    writeBytes(tempPath("long.plx"), recordBytes(sample) + tail);
    ReadPuzzleFile(tempPath("long.plx"));
    puzzle.setEntry(1, 1, 'T');
    WritePuzzleFile();
    const QByteArray after = readBytes(tempPath("long.plx"));
    // 9783 bytes of record and 17 of tail: the save replaces the front and must neither cut nor
    // extend the file.
    ASSERT_EQ(after.size(), 9800);
    EXPECT_EQ(after.right(17), tail);
    EXPECT_EQ(after.left(9783), recordBytes(puzzle));
}

TEST_F(PuzzleFileTest, CreateTruncatesAndWriteNeedsAnExistingFile)
{
    puzzle = samplePuzzle();
    // Longer than a record, so the exact match below shows that creating a file discards the old
    // tail, which a save would keep.
    writeBytes(tempPath("new.plx"), QByteArray(20000, 'x'));
    CreatePuzzleFile(tempPath("new.plx"));
    EXPECT_EQ(readBytes(tempPath("new.plx")), recordBytes(puzzle));

    puzzleFile = tempPath("gone.plx");
    EXPECT_THROW(WritePuzzleFile(), FileError);
    EXPECT_FALSE(QFile::exists(tempPath("gone.plx"))) << "a save never creates the file";
}

TEST_F(PuzzleFileTest, OpenFailuresCarryTheirCodes)
{
    EXPECT_EQ(readError(tempPath("missing.plx")), FileError::FileNotFound);
    // A missing folder has its own code, distinct from a missing file in an existing folder.
    EXPECT_EQ(readError(tempPath("nofolder/x.plx")), FileError::InvalidFilename);
    // A folder cannot be opened for writing, which the load asks for.
    ASSERT_TRUE(QDir().mkpath(tempPath("folder.plx")));
    EXPECT_EQ(readError(tempPath("folder.plx")), FileError::AccessDenied);
}

TEST_F(PuzzleFileTest, ARecordThatLeavesTheGridIsRefusedAndChangesNothing)
{
    const PuzzleRecord sample = samplePuzzle();
    // Each case spoils one field of a valid record. Clue and letter numbers end at 31, so use 132
    // (letter 1 of clue 32) and use 3201 (letter 32 of clue 1) both fall just outside. Reference
    // 500 is column 5, row 0. Index 3100 belongs to no clue, which shows that the check covers
    // such elements of the map too.
    struct Case {
        const char* what;
        std::function<void(PuzzleRecord&)> spoil;
    } cases[] = {
        {"no columns", [](PuzzleRecord& r) { r.columnCount = 0; }},
        {"32 columns", [](PuzzleRecord& r) { r.columnCount = 32; }},
        {"13 rows", [](PuzzleRecord& r) { r.rowCount = 13; }},
        {"negative rows", [](PuzzleRecord& r) { r.rowCount = -1; }},
        {"answer cell beyond the used columns", [](PuzzleRecord& r) { r.setAnswer(102, makeCellRef(r.columnCount + 1, 1)); }},
        {"answer cell in row 0", [](PuzzleRecord& r) { r.setAnswer(203, 500); }},
        {"negative cell reference", [](PuzzleRecord& r) { r.setAnswer(3100, -101); }},
        {"cell used by clue 32", [](PuzzleRecord& r) { r.setUse(2, 1, 132); }},
        {"cell used by letter 32", [](PuzzleRecord& r) { r.setUse(2, 1, 3201); }},
        {"cell used by a negative index", [](PuzzleRecord& r) { r.setUse(2, 1, -5); }},
    };
    for (const Case& c : cases) {
        PuzzleRecord bad = sample;
        c.spoil(bad);
        writeBytes(tempPath("bad.plx"), recordBytes(bad));
        puzzle.clear();
        // Makes the record in memory differ from the sample, so that even a partly loaded file
        // would be noticed.
        puzzle.setEntry(3, 3, 'Q');
        const QByteArray before = recordBytes(puzzle);
        EXPECT_EQ(readError(tempPath("bad.plx")), FileError::InvalidRecord) << c.what;
        EXPECT_EQ(recordBytes(puzzle), before) << c.what;
    }

    // Anything else within the grid's limits loads unchanged.
    PuzzleRecord odd = sample;
    odd.setSol(1, 1, 'z');
    // Letter 31 of clue 31 is the highest use allowed. Entry values and text lengths are not
    // checked by the load, so 0xFF and a length of 200 pass through as they are.
    odd.setUse(1, 2, 3131);
    odd.setEntry(2, 2, 0xFF);
    odd.clueText[0].length = 200;
    writeBytes(tempPath("odd.plx"), recordBytes(odd));
    EXPECT_EQ(readError(tempPath("odd.plx")), 0);
    EXPECT_EQ(recordBytes(puzzle), recordBytes(odd));
}

} // namespace
