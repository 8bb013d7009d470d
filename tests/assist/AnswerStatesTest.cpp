#include "AssistFixture.h"
#include "assist/AnswerStates.h"
#include "puzzle/Acrostic.h"

#include <gtest/gtest.h>

TEST(AnswerStates, EachAnswerWithWhereItStands)
{
    // C A T _ T E N _ D O / G X _ S O, first letters C, T, D and S.
    PuzzleRecord rec = gridRecord({"CAT TEN DO", "GX SO"}, {{1, 1}, {5, 1}, {9, 1}, {4, 2}});
    const WordList words = smallList({"cat", "ten", "dog", "tent", "so"});
    assignCellToClue(rec, 1, 2, 1);  // CA: CAT begins with it
    for (int c : {6, 7})
        assignCellToClue(rec, 2, c, 1);  // TEN, a word, though TENT goes on
    assignCellToClue(rec, 3, 10, 1);
    for (int c : {1, 2})
        assignCellToClue(rec, 3, c, 2);  // DOGX: nothing is or begins with it
    const std::vector<AnswerLine> lines = answerLines(rec, words);
    ASSERT_EQ(lines.size(), 4u);
    const std::vector<std::pair<std::string, AnswerState>> want{{"CA", AnswerState::InProgress},
                                                                {"TEN", AnswerState::Word},
                                                                {"DOGX", AnswerState::NotInList},
                                                                {"S", AnswerState::FirstLetterOnly}};
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(lines[i].clue, int(i) + 1);
        EXPECT_EQ(lines[i].text, want[i].first);
        EXPECT_EQ(lines[i].state, want[i].second) << want[i].first;
    }
    // SO is in the list but two letters are no answer; a gap is work in progress.
    assignCellToClue(rec, 4, 5, 2);
    takeBackLetter(rec, 3, 2);
    const std::vector<AnswerLine> later = answerLines(rec, words);
    EXPECT_EQ(later[3].state, AnswerState::NotInList) << later[3].text;
    EXPECT_EQ(later[2].state, AnswerState::InProgress) << later[2].text;
    // Without a list nothing can be judged: every answer here has more than its first letter.
    for (const AnswerLine& a : answerLines(rec, WordList()))
        EXPECT_EQ(a.state, AnswerState::InProgress) << a.text;
}
