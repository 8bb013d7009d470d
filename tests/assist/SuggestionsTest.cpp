#include "AssistFixture.h"
#include "puzzle/Acrostic.h"
#include "puzzle/Answers.h"
#include "assist/Suggestions.h"

#include <gtest/gtest.h>

namespace {
QStringList texts(const std::vector<Suggestion>& s)
{
    QStringList out;
    for (const Suggestion& x : s)
        out << QString::fromLatin1(x.word.c_str());
    return out;
}
} // namespace

TEST(Suggestions, WordsThatContinueTheAnswerFromThePoolCommonFirstThenNearTheLength)
{
    // T H E _ C A T _ S A T: clue A on the first T; the pool is H E A T A T
    // and the open clues A, B, C call for 1 + 6 / 3 = 3 letters.
    const PuzzleRecord rec = gridRecord({"THE CAT SA", "T"}, {{1, 1}, {5, 1}, {9, 1}});
    const WordList words = smallList({"the", "that:35", "tea", "teat", "tat", "to", "tee", "taxi", "hat", "theta:50"});
    EXPECT_EQ(texts(suggestWords(rec, words, 1)), (QStringList{"TAT", "TEA", "THE", "TEAT", "THAT", "THETA"}));
    EXPECT_EQ(texts(suggestWords(rec, words, 2)), QStringList()) << "no C words";
}

TEST(Suggestions, FollowTheLettersAlreadyTakenAndSkipOtherAnswers)
{
    PuzzleRecord rec = gridRecord({"THE CAT SA", "T"}, {{1, 1}, {5, 1}, {9, 1}});
    const WordList words = smallList({"the", "that", "sat", "sea", "set"});
    assignCellToClue(rec, 1, 2, 1);  // clue A reads TH; 2 + 5 / 3 letters called for
    EXPECT_EQ(texts(suggestWords(rec, words, 1)), (QStringList{"THAT", "THE"}));
    assignCellToClue(rec, 1, 3, 1);  // THE
    assignCellToClue(rec, 3, 6, 1);  // clue C reads SA
    EXPECT_EQ(texts(suggestWords(rec, words, 3)), (QStringList{"SAT"}));
    // A refused word is never suggested.
    EXPECT_EQ(texts(suggestWords(rec, words, 3, 60, {"SAT"})), QStringList());
    // A gap in the answer: nothing is suggested until it is filled.
    takeBackLetter(rec, 1, 2);
    EXPECT_TRUE(suggestWords(rec, words, 1).empty());
}

TEST(Suggestions, TakingOneHandsItsLettersToTheClueInOrder)
{
    PuzzleRecord rec = gridRecord({"THE CAT SA", "T"}, {{1, 1}, {5, 1}, {9, 1}});
    const std::vector<CellPos> cells = takeSuggestion(rec, 1, "THAT");
    // The only H, beside the T; the A farthest off; the T of SAT would sit
    // beside that A (the word runs on into row 2), so the T of CAT.
    EXPECT_EQ(cells, (std::vector<CellPos>{{2, 1}, {10, 1}, {7, 1}}));
    EXPECT_EQ(answerText(rec, 1), "THAT");
    // Letters not in the pool change nothing.
    const std::vector<CellPos> none = takeSuggestion(rec, 2, "COCOA");
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(answerText(rec, 2), "C");
}

TEST(Suggestions, KeepTheAnswerRulesAgainstTheOtherAnswers)
{
    PuzzleRecord rec = gridRecord({"NOT EWO RT", "H YNE WSW", "ORT HY"}, {{1, 1}, {4, 2}});
    const WordList words = smallList({"note", "news", "worthy", "noteworthy", "newsworthy"});
    EXPECT_TRUE(texts(suggestWords(rec, words, 2)).contains("NEWSWORTHY"));
    takeSuggestion(rec, 1, "NOTEWORTHY");
    // NEWSWORTHY shares WORTHY with it, and it holds NOTE.
    EXPECT_EQ(texts(suggestWords(rec, words, 2)), QStringList{"NEWS"});
}
