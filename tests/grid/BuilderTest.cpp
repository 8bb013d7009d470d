/*
 * Tests how a quotation and an acrostic become a puzzle record: the size of the grid, the layout
 * of the letters and the choice of each clue's first cell. The builder draws its start cells from
 * a RandomSource, which is replaced here by one that replays a script, so the cells chosen can be
 * foretold. The helper build() runs a build that must succeed and returns the record. Refused
 * builds and builds over an old record call buildPuzzle directly.
 */
#include "TestEnv.h"
#include "puzzle/PuzzleBuilder.h"

#include <deque>

namespace {

// Draws the numbers it is given, in order; 1 once they run out.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::deque<int> draws = {}) : draws_(std::move(draws)) {}
    void seedFromClock() override { ++seeds; }
    int between1And(int n) override
    {
        int v = 1;
        if (!draws_.empty()) {
            v = draws_.front();
            draws_.pop_front();
        }
        // A scripted number must fit the range asked for. Since a column is drawn before a row, a
        // script in the wrong order can show up here, as 14 would for a grid of 8 rows.
        EXPECT_LE(v, n);
        return v;
    }
    int seeds = 0;

private:
    std::deque<int> draws_;
};

QString rowText(const PuzzleRecord& rec, int r)
{
    QString s;
    for (int c = 1; c <= rec.columnCount; ++c)
        s += rec.sol(c, r) == kBlackCell ? QChar('#') : QChar(rec.sol(c, r));
    return s;
}

PuzzleRecord build(const QStringList& lines, const QString& acrostic, std::deque<int> draws = {})
{
    alignas(2) PuzzleRecord rec;
    rec.clear();
    ScriptedRandom random(std::move(draws));
    EXPECT_EQ(buildPuzzle(rec, lines, acrostic, random), BuildOutcome::Built);
    // The source is seeded exactly once for a build, however many clues it has.
    EXPECT_EQ(random.seeds, 1);
    return rec;
}

TEST(GridSize, ChosenByTheSmallestRemainder)
{
    struct Case {
        // In these cases best is columns * rows modulo n. For n = 41, 15 * 11 = 165 = 4 * 41 + 1
        // gives 1; for n = 97, 11 * 9 = 99 gives 2.
        int n, columns, rows, best;
    } cases[] = {
        {1, 10, 8, 0},     {7, 14, 8, 0},     {40, 10, 8, 0},    {41, 15, 11, 1},  {97, 11, 9, 2},
        {150, 15, 10, 0},  {257, 26, 10, 3},  {333, 31, 11, 8},  {340, 31, 11, 1}, {341, 31, 11, 0},
        // No size wastes fewer than 10 cells: the tightest that holds them all.
        {320, 30, 11, 10}, {331, 31, 11, 10},
    };
    for (const Case& c : cases) {
        const GridSize s = chooseGridSize(c.n);
        EXPECT_EQ(s.columns, c.columns) << c.n;
        EXPECT_EQ(s.rows, c.rows) << c.n;
        EXPECT_EQ(s.best, c.best) << c.n;
        EXPECT_GE(s.columns * s.rows, c.n) << c.n;
    }
}

TEST(Builder, EveryLengthFitsItsGridWithPaddingAhead)
{
    // n letters, then the size, pad = best div 2 leading black cells, n letters.
    for (int n : {1, 7, 97, 257, 320, 331, 340, 341, 342, 400}) {
        const PuzzleRecord rec = build({QString(n, 'q')}, QStringLiteral("Q"));
        // The largest grid, 31 x 11, has 341 cells; of 342 or 400 letters the first 341 are kept.
        const int kept = qMin(n, 341);
        const GridSize size = chooseGridSize(kept);
        EXPECT_EQ(rec.columnCount, size.columns) << n;
        EXPECT_EQ(rec.rowCount, size.rows) << n;
        // The cell counter runs in reading order from 0, so its value at the first letter is the
        // number of black cells ahead of it.
        int cell = 0, letters = 0, leading = -1;
        for (int r = 1; r <= rec.rowCount; ++r)
            for (int c = 1; c <= rec.columnCount; ++c, ++cell) {
                if (rec.sol(c, r) == 'Q') {
                    ++letters;
                    if (leading < 0)
                        leading = cell;
                    // With the one-letter acrostic Q there is a single clue, so a letter cell is
                    // either free or that clue's first letter.
                    EXPECT_TRUE(rec.use(c, r) == 0 || rec.use(c, r) == 101);
                } else {
                    EXPECT_EQ(rec.sol(c, r), kBlackCell);
                    EXPECT_EQ(rec.use(c, r), 1);
                }
            }
        EXPECT_EQ(letters, kept) << n;
        // For 97 letters best is 2 and one black cell leads; for 320 it is 10 and five lead.
        EXPECT_EQ(leading, size.best / 2) << n;
    }
}

TEST(Builder, LaysTheQuotationOutInReadingOrder)
{
    struct Case {
        // Spaces become black cells, while other characters that are not plain letters vanish
        // without leaving one. In the last case the accented letter, the digit and the exclamation
        // mark go and both spaces stay, giving CAF##GO. Lines are joined without a gap.
        QStringList lines;
        const char* row1;
    } cases[] = {
        {{"THE CAT"}, "THE#CAT#######"},
        {{"Don't stop"}, "DONT#STOP#"},
        {{"HELLO", "WORLD"}, "HELLOWORLD"},
        {{"AB  CD"}, "AB##CD####"},
        {{"SEVEN", "", "IGNORED TEXT AFTER THE BLANK LINE"}, "SEVEN#####"},
        {{"caf\u00e9 2 go!"}, "CAF##GO#######"},
    };
    for (const Case& c : cases) {
        const PuzzleRecord rec = build(c.lines, QStringLiteral("A"));
        EXPECT_EQ(rowText(rec, 1), QString(c.row1)) << c.lines.join('|').toStdString();
        for (int r = 2; r <= rec.rowCount; ++r)
            EXPECT_EQ(rowText(rec, r), QString(rec.columnCount, '#'));
    }
}

TEST(Builder, NinetySevenCharactersGetOneBlackCellOnEachSide)
{
    const PuzzleRecord rec = build({QString(97, 'E')}, QStringLiteral("E"));
    ASSERT_EQ(rec.columnCount, 11);
    ASSERT_EQ(rec.rowCount, 9);
    EXPECT_EQ(rec.sol(1, 1), kBlackCell);
    EXPECT_EQ(rec.sol(2, 1), 'E');
    // One black cell and 97 letters end at cell 98, which is 8 * 11 + 10: column 10 of row 9.
    EXPECT_EQ(rec.sol(10, 9), 'E');
    EXPECT_EQ(rec.sol(11, 9), kBlackCell);
}

TEST(Builder, FirstLettersFollowTheStartCellAndFallBackToTheFirstFreeCell)
{
    // THE CAT, 14 x 8: T at (1,1) and (7,1), C at (5,1).
    struct Case {
        const char* acrostic;
        std::deque<int> draws;  // column, row per clue
        std::vector<std::pair<int, int>> cells;  // clue 1, 2, ...
    } cases[] = {
        {"TC", {1, 1, 1, 1}, {{7, 1}, {5, 1}}},        // search starts after the start cell
        {"TC", {7, 1, 3, 4}, {{1, 1}, {5, 1}}},        // wraps round through the last row
        {"TT", {7, 1, 7, 1}, {{1, 1}, {7, 1}}},        // the start cell itself comes last
        {"TX", {1, 1, 9, 2}, {{7, 1}, {1, 1}}},        // no X: first free cell
        {"TTT", {1, 1, 1, 1, 1, 1}, {{7, 1}, {1, 1}, {2, 1}}},  // both Ts taken
    };
    // In the first case the search for T starts at (1, 1) but looks there last, so it finds (7,
    // 1). In the last case both Ts are gone by the third clue, which takes the first free cell,
    // the H at (2, 1).
    for (const Case& c : cases) {
        const PuzzleRecord rec = build({"THE CAT"}, c.acrostic, c.draws);
        for (std::size_t i = 0; i < c.cells.size(); ++i) {
            const int clue = int(i) + 1;
            const auto [col, row] = c.cells[i];
            EXPECT_EQ(AnswerCell(rec, 100 + clue), (CellPos{col, row})) << c.acrostic << " clue " << clue;
            EXPECT_EQ(rec.use(col, row), 100 + clue);
        }
    }
}

TEST(Builder, PositionsWithoutALetterGiveNoClue)
{
    // The space is position 3 of the acrostic. It uses up clue number 3 without an answer, so C
    // and D become clues 4 and 5, and the count below is 5 although only four clues have letters.
    const PuzzleRecord rec = build({"ABCD ABCD"}, QStringLiteral("AB CD"));
    EXPECT_NE(rec.answer(101), 0);
    EXPECT_NE(rec.answer(102), 0);
    EXPECT_EQ(rec.answer(103), 0);
    EXPECT_NE(rec.answer(104), 0);
    EXPECT_NE(rec.answer(105), 0);
    EXPECT_EQ(clueCountOf(rec), 5);
}

TEST(Builder, RefusalsLeaveTheRecordUntouched)
{
    PuzzleRecord rec = samplePuzzle();
    const QByteArray before = recordBytes(rec);
    ScriptedRandom random;
    // The first text has no letter at all; the second has two letters for an acrostic of three.
    EXPECT_EQ(buildPuzzle(rec, {"1234--!"}, "A", random), BuildOutcome::NoQuotation);
    EXPECT_EQ(buildPuzzle(rec, {"AB"}, "ABC", random), BuildOutcome::AcrosticTooLong);
    EXPECT_EQ(recordBytes(rec), before);
}

TEST(Builder, StartsFromAFreshRecord)
{
    PuzzleRecord rec = samplePuzzle();
    // Leftovers at both ends of the record: a solver's letter in the first cell and a value in the
    // last answer slot, 3131.
    rec.setEntry(1, 1, 'X');
    rec.setAnswer(3131, 101);
    ScriptedRandom random;
    ASSERT_EQ(buildPuzzle(rec, {"HI"}, "H", random), BuildOutcome::Built);
    EXPECT_EQ(rec.entry(1, 1), 0);
    EXPECT_EQ(rec.answer(3131), 0);
    EXPECT_EQ(rec.clueDefinition(1), "");
}

} // namespace
