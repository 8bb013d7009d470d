#include "AssistFixture.h"
#include "grid/Acrostic.h"
#include "assist/Answers.h"
#include "assist/Autofill.h"
#include "assist/HealthCheck.h"
#include "assist/LetterPool.h"

#include <QFile>
#include <cstring>
#include <gtest/gtest.h>
#include <set>

namespace {

// Every free letter used once, every answer a word of at least 3 letters,
// no word twice, and the first letters where they were.
void expectSoundFill(const PuzzleRecord& before, const PuzzleRecord& after, const WordList& words)
{
    EXPECT_EQ(letterPoolOf(after).total, 0);
    std::set<std::string> seen;
    for (int clue : cluesWithFirstLetter(after)) {
        const std::string a = answerText(after, clue);
        EXPECT_GE(a.size(), 3u) << a;
        EXPECT_TRUE(words.levelOf(a)) << a;
        EXPECT_TRUE(seen.insert(a).second) << a << " twice";
        EXPECT_EQ(after.answer(100 + clue), before.answer(100 + clue));
        EXPECT_EQ(assignedLetters(after, clue), int(a.size())) << "no gaps";
    }
    EXPECT_EQ(std::memcmp(before.solution, after.solution, sizeof before.solution), 0);
}

bool sameRecord(const PuzzleRecord& a, const PuzzleRecord& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

TEST(Autofill, FillsEveryFreeLetterAndKeepsEarlierAnswers)
{
    // C A T _ T E N _ D O G, first letters on the C, the second T and the D;
    // clue A already reads CAT.
    PuzzleRecord rec = gridRecord({"CAT TEN DO", "G"}, {{1, 1}, {5, 1}, {9, 1}});
    assignCellToClue(rec, 1, 2, 1);
    assignCellToClue(rec, 1, 3, 1);
    const PuzzleRecord before = rec;
    const WordList words = smallList({"cat", "cog", "ten", "tan", "dog", "doe", "nod", "to"});

    const AutofillResult r = autofill(rec, words);
    ASSERT_EQ(r.search.outcome, FillSearch::Outcome::Filled) << r.message.toStdString();
    expectSoundFill(before, rec, words);
    EXPECT_EQ(answerText(rec, 1), "CAT");
    EXPECT_EQ(answers(rec), (QStringList{"A=CAT", "B=TEN", "C=DOG"}));

    undoFill(rec, r.placed);
    EXPECT_TRUE(sameRecord(rec, before)) << "one undo takes the whole fill back";
}

TEST(Autofill, PrefersCommonWordsAndUsesRareOnesOnlyToFinish)
{
    PuzzleRecord rec = gridRecord({"TEA TAN"}, {{1, 1}, {5, 1}});
    // TEA + TAN is all common; TAE + TNA... would need rarer words.
    const WordList words = smallList({"tea", "tan", "tae:80", "tna:80"});
    const AutofillResult r = autofill(rec, words);
    ASSERT_EQ(r.search.outcome, FillSearch::Outcome::Filled);
    EXPECT_EQ(r.search.widestLevel, 10);

    PuzzleRecord rare = gridRecord({"TEA TAX"}, {{1, 1}, {5, 1}});
    const WordList words2 = smallList({"tea", "tax:70", "tan"});
    const AutofillResult r2 = autofill(rare, words2);
    ASSERT_EQ(r2.search.outcome, FillSearch::Outcome::Filled);
    EXPECT_EQ(r2.search.widestLevel, 70);
}

TEST(Autofill, WhenNoFillExistsNothingChanges)
{
    struct Case {
        const char* what;
        QStringList rows;
        std::vector<CellPos> first;
    } cases[] = {
        {"free letters all X", {"AXX BXXX"}, {{1, 1}, {5, 1}}},
        {"one letter too many", {"CATS"}, {{1, 1}}},
        {"two clues want one word", {"CAT CAT"}, {{1, 1}, {5, 1}}},
        {"an answer would have two letters", {"TO"}, {{1, 1}}},
    };
    const WordList words = smallList({"cat", "bxx", "to", "tot"});
    for (const Case& c : cases) {
        PuzzleRecord rec = gridRecord(c.rows, c.first);
        const PuzzleRecord before = rec;
        const AutofillResult r = autofill(rec, words);
        EXPECT_EQ(r.search.outcome, FillSearch::Outcome::NoFill) << c.what;
        EXPECT_TRUE(r.placed.empty()) << c.what;
        EXPECT_TRUE(sameRecord(rec, before)) << c.what;
        EXPECT_FALSE(r.message.isEmpty());
    }
}

TEST(Autofill, NothingToFillWhenEveryClueHasMoreThanItsFirstLetter)
{
    PuzzleRecord rec = gridRecord({"CAT"}, {{1, 1}});
    assignCellToClue(rec, 1, 2, 1);
    EXPECT_EQ(findFill(rec, smallList({"cat"})).outcome, FillSearch::Outcome::NothingToFill);
}

TEST(Autofill, UndoLeavesLettersMovedSinceTheFill)
{
    PuzzleRecord rec = gridRecord({"CAT TEN"}, {{1, 1}, {5, 1}});
    const AutofillResult r = autofill(rec, smallList({"cat", "ten"}));
    ASSERT_EQ(r.search.outcome, FillSearch::Outcome::Filled);
    // The constructor moves the A from clue A to the end of clue B.
    takeBackLetter(rec, 1, 2);
    ASSERT_EQ(assignCellToClue(rec, 2, 2, 1), 4);
    undoFill(rec, r.placed);
    EXPECT_EQ(answerText(rec, 1), "C");
    EXPECT_EQ(answerText(rec, 2), "T");
    EXPECT_EQ(rec.answer(2 + 400), makeCellRef(2, 1)) << "the undo takes back only what it placed";
}

TEST(Autofill, FillsAQuotationFromDebiansWordList)
{
    if (debianWords().empty())
        GTEST_SKIP() << "the scowl word list is not installed";
    PuzzleRecord rec = builtRecord(
        "A thing of beauty is a joy for ever: its loveliness increases; it will never pass into nothingness; but "
        "still will keep a bower quiet for us, and a sleep full of sweet dreams, and health, and quiet breathing",
        "JOHN KEATS ENDYMION");
    const PuzzleRecord before = rec;
    const AutofillResult r = autofill(rec, debianWords());
    ASSERT_EQ(r.search.outcome, FillSearch::Outcome::Filled) << r.message.toStdString();
    expectSoundFill(before, rec, debianWords());
    EXPECT_EQ(int(r.search.answers.size()), 17);
    // With definitions written, the filled puzzle passes the health check.
    for (int clue : cluesWithFirstLetter(rec))
        rec.setClueDefinition(clue, QStringLiteral("a definition"));
    EXPECT_EQ(checkHealth(rec, &debianWords()), QStringList());
}
