#include "InputFixture.h"
#include "puzzle/AidSwitches.h"
#include "puzzle/CellChoice.h"

namespace {

// Two rows of three-letter words; clue A starts at the first T, clue B at the C.
PuzzleRecord wordsRecord()
{
    return gridRecord({"TEN#CAT#HAT", "THE#TEN#ACE"}, {{1, 1}, {5, 1}});
}

class TypeAnswersTest : public InputTest {
protected:
    void openWithClue(int clue)
    {
        open(wordsRecord());
        clickStrip(stripLeft + (clue - 1) * cellSize + cellSize / 2);
        ASSERT_EQ(activeClue, clue);
    }
};

TEST_F(TypeAnswersTest, ALetterTakesTheCellTheAssistantWouldChooseAndBackspaceGivesTheLastBack)
{
    setAidOn(Aid::TypeAnswers, true);
    openWithClue(1);
    puzzleModified = false;

    std::vector<CellPos> taken;
    for (const char letter : {'E', 'N'}) {
        const std::vector<CellPos> choice = chooseCells(puzzle, 1, std::string(1, letter));
        ASSERT_EQ(choice.size(), 1u);
        type(QString(QChar(letter).toLower()));
        taken.push_back(choice.front());
        const int k = int(taken.size()) + 1;
        EXPECT_EQ(puzzle.answer(1 + 100 * k), makeCellRef(choice.front().col, choice.front().row)) << letter;
        EXPECT_EQ(puzzle.use(choice.front().col, choice.front().row), 1 + 100 * k);
        EXPECT_EQ(cell(choice.front().col, choice.front().row), only(kYellow)) << "drawn as a click draws it";
        EXPECT_EQ(slot(k), letterOn(kWhite));
    }
    EXPECT_TRUE(puzzleModified);
    EXPECT_NE(taken[0], (CellPos{2, 1})) << "spread over the words, not next to the T";

    // No free cell holds Z, digits are no letters: nothing changes.
    const QByteArray before = recordBytes(puzzle);
    type("Z7");
    EXPECT_EQ(recordBytes(puzzle), before);

    // Backspace gives N back, then E; the first letter stays.
    for (int k = 3; k >= 2; --k) {
        key(Qt::Key_Backspace);
        const CellPos p = taken[std::size_t(k - 2)];
        EXPECT_EQ(puzzle.answer(1 + 100 * k), 0);
        EXPECT_EQ(puzzle.use(p.col, p.row), 0);
        EXPECT_EQ(cell(p.col, p.row), letterOn(kWhite)) << "the letter shows in the grid again";
        EXPECT_EQ(slot(k), only(kSlotGrey));
    }
    key(Qt::Key_Backspace);
    EXPECT_EQ(puzzle.answer(101), makeCellRef(1, 1));
    EXPECT_EQ(slot(1), letterOn(kWhite));
}

TEST_F(TypeAnswersTest, BackspaceTakesTheLastLetterAlsoBehindAHole)
{
    setAidOn(Aid::TypeAnswers, true);
    openWithClue(2);
    type("HAT");
    // A click on slot 2 leaves a hole; Backspace still takes the last letter.
    clickAnswerStrip(slotLeft(2) + cellSize / 2);
    ASSERT_EQ(puzzle.answer(202), 0);
    const CellPos last = AnswerCell(puzzle, 402);
    key(Qt::Key_Backspace);
    EXPECT_EQ(puzzle.answer(402), 0);
    EXPECT_EQ(puzzle.use(last.col, last.row), 0);
    EXPECT_NE(puzzle.answer(302), 0);
    // The next letter fills the hole first, as a click would.
    type("E");
    EXPECT_NE(puzzle.answer(202), 0);
}

TEST_F(TypeAnswersTest, KeysDoNothingWithTheAidOffOrNoClueActive)
{
    for (const bool aid : {false, true}) {
        setAidOn(Aid::TypeAnswers, aid);
        open(wordsRecord());
        if (!aid)
            clickStrip(stripLeft + cellSize / 2);  // clue A active, aid off
        const QByteArray before = recordBytes(puzzle);
        puzzleModified = false;
        type("EN");
        key(Qt::Key_Backspace);
        EXPECT_EQ(recordBytes(puzzle), before) << "aid " << aid;
        EXPECT_FALSE(puzzleModified) << "aid " << aid;
    }
}

} // namespace
