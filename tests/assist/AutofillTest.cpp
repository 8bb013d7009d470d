#include "AssistFixture.h"
#include "puzzle/Acrostic.h"
#include "puzzle/Answers.h"
#include "assist/AnswerRules.h"
#include "assist/Autofill.h"
#include "assist/HealthCheck.h"
#include "assist/LetterPool.h"

#include <QFile>
#include <cstring>
#include <gtest/gtest.h>
#include <algorithm>
#include <climits>
#include <atomic>
#include <map>
#include <random>
#include <set>
#include <thread>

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

// A pool whose searches take a second or more and run through every phase:
// free letters that lean to F and W.
PuzzleRecord twoCitiesRecord()
{
    return builtRecord(
        "It was the best of times, it was the worst of times, it was the age of wisdom, it was the age of "
        "foolishness, it was the epoch of belief, it was the epoch of incredulity, it was the season of Light, it "
        "was the season of Darkness",
        "DICKENS TWO CITIES");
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
    // With definitions written, all the health check finds are the two clues
    // the acrostic's blanks left without a first letter.
    for (int clue : cluesWithFirstLetter(rec))
        rec.setClueDefinition(clue, QStringLiteral("a definition"));
    EXPECT_EQ(checkHealth(rec, &debianWords()),
              (QStringList{"Clue E has no first letter and can never be finished",
                           "Clue K has no first letter and can never be finished"}));
}

namespace {

// Two answers that may not stand together: a shared stem, or one holds the other.
bool clash(const WordList& list, const std::string& a, const std::string& b)
{
    const auto sa = list.stemsOf(a), sb = list.stemsOf(b);
    for (std::uint32_t x : sa)
        for (std::uint32_t y : sb)
            if (x != WordList::kNoStem && x == y)
                return true;
    return a.find(b) != std::string::npos || b.find(a) != std::string::npos;
}

// Whether some choice of words, count[l] of them beginning with each letter
// l and no two clashing, has rests that add up to pool exactly.
bool fillExists(const WordList& list, const std::vector<std::string>& words, std::map<char, int> count,
                LetterCounts pool, std::vector<std::string>& chosen, std::size_t from = 0)
{
    if (std::all_of(count.begin(), count.end(), [](const auto& c) { return c.second == 0; }))
        return std::all_of(pool.begin(), pool.end(), [](std::uint8_t n) { return n == 0; });
    for (std::size_t i = from; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (count[w[0]] == 0
            || std::any_of(chosen.begin(), chosen.end(), [&](const std::string& c) { return clash(list, c, w); }))
            continue;
        const LetterCounts rest = countLetters(std::string_view(w).substr(1));
        bool fits = true;
        for (std::size_t l = 0; l < 26; ++l)
            fits = fits && rest[l] <= pool[l];
        if (!fits)
            continue;
        for (std::size_t l = 0; l < 26; ++l)
            pool[l] = std::uint8_t(pool[l] - rest[l]);
        --count[w[0]];
        chosen.push_back(w);
        if (fillExists(list, words, count, pool, chosen, i + 1))
            return true;
        chosen.pop_back();
        ++count[w[0]];
        for (std::size_t l = 0; l < 26; ++l)
            pool[l] = std::uint8_t(pool[l] + rest[l]);
    }
    return false;
}

} // namespace

// Small lists of short words made of five letters, so that many pools are
// reached along several paths with different words used and many words
// clash by stem or by holding another: "no fill" must be said exactly when
// an exhaustive count finds none.
TEST(Autofill, SaysNoFillExactlyWhenNoneExists)
{
    std::mt19937 random(3);
    int filled = 0, none = 0;
    // With these draws a memory of failed pools that leaves out the words
    // used says "no fill" twice where there is one.
    for (int trial = 0; trial < 700; ++trial) {
        std::set<std::string> unique;
        while (unique.size() < 24) {
            std::string w(1, "TTS"[random() % 3]);
            const int length = 3 + int(random() % 2);
            while (int(w.size()) < length)
                w += "ABCDE"[random() % 5];
            unique.insert(w);
        }
        const std::vector<std::string> list(unique.begin(), unique.end());
        std::vector<std::string> lower;
        for (std::string w : list) {
            for (char& ch : w)
                ch = char(ch - 'A' + 'a');
            lower.push_back(w);
        }
        // Half the pools are made from words of the list, half at random.
        const int clues = 5 + int(random() % 4);
        std::string letters;
        std::map<char, int> count;
        std::vector<CellPos> first;
        for (int c = 0; c < clues; ++c) {
            const std::string& w = list[random() % list.size()];
            count[w[0]]++;
            first.push_back({int(letters.size() % 10) + 1, int(letters.size() / 10) + 1});
            letters += w[0];
            if (trial % 2 == 0)
                letters += w.substr(1);
            else
                for (std::size_t k = 1; k < w.size(); ++k)
                    letters += "ABCDE"[random() % 5];
        }
        // The first letters are where first points; the others are free.
        QStringList rows;
        for (std::size_t at = 0; at < letters.size(); at += 10)
            rows << QString::fromStdString(letters.substr(at, 10));
        PuzzleRecord rec = gridRecord(rows, first);
        LetterCounts pool{};
        for (std::size_t k = 0; k < letters.size(); ++k)
            if (std::none_of(first.begin(), first.end(), [&](const CellPos& p) {
                    return std::size_t((p.row - 1) * 10 + p.col - 1) == k;
                }))
                ++pool[std::size_t(letters[k] - 'A')];
        const WordList small = smallList(lower);
        // The run of letters is a quotation word the list lacks: the words
        // it begins with are its roots, which no answer may share.
        const answerrules::AnswerGuard guard(small, answerrules::quotationWordsOf(rec), {});
        std::vector<std::string> allowed;
        for (const std::string& w : list)
            if (!guard.forbids(small.words()[*small.find(w)]))
                allowed.push_back(w);
        std::vector<std::string> chosen;
        const bool exists = fillExists(small, allowed, count, pool, chosen);
        const FillSearch r = findFill(rec, small);
        ASSERT_NE(r.outcome, FillSearch::Outcome::TimedOut) << "trial " << trial;
        EXPECT_EQ(r.outcome == FillSearch::Outcome::Filled, exists) << "trial " << trial << ": " << letters;
        (exists ? filled : none)++;
    }
    // Both answers were asked for often.
    EXPECT_GT(filled, 50);
    EXPECT_GT(none, 50);
}

TEST(Autofill, ACancelledSearchChangesNothing)
{
    PuzzleRecord rec = gridRecord({"CAT TEN"}, {{1, 1}, {5, 1}});
    const PuzzleRecord before = rec;
    FillControl control;
    control.cancel = true;
    FillOptions options;
    options.control = &control;
    const AutofillResult r = autofill(rec, smallList({"cat", "ten"}), options);
    EXPECT_EQ(r.search.outcome, FillSearch::Outcome::Cancelled);
    EXPECT_TRUE(r.placed.empty());
    EXPECT_TRUE(sameRecord(rec, before));
    EXPECT_EQ(control.progress.load(), 1000) << "a finished search says so";
}

TEST(Autofill, RefusedWordsAndAnswerSetsAlreadyGivenAreNotUsed)
{
    // The free letters A T E N allow exactly two fills: CAT TEN and CAN TET.
    PuzzleRecord rec = gridRecord({"CAT TEN"}, {{1, 1}, {5, 1}});
    const WordList words = smallList({"cat", "ten", "can", "tet", "cnt:20"});
    FillOptions options;
    const FillSearch first = findFill(rec, words, options);
    ASSERT_EQ(first.outcome, FillSearch::Outcome::Filled);

    options.avoid.push_back({});
    for (const FillAnswer& a : first.answers)
        options.avoid.back().push_back(a.word);
    const FillSearch second = findFill(rec, words, options);
    ASSERT_EQ(second.outcome, FillSearch::Outcome::Filled);
    EXPECT_NE(second.answers[0].word + second.answers[1].word, first.answers[0].word + first.answers[1].word);

    options.avoid.push_back({second.answers[0].word, second.answers[1].word});
    EXPECT_EQ(findFill(rec, words, options).outcome, FillSearch::Outcome::NoFill) << "both fills given already";

    FillOptions refusing;
    refusing.refused = {"CAT", "TET"};
    EXPECT_EQ(findFill(rec, words, refusing).outcome, FillSearch::Outcome::NoFill);
    refusing.refused = {"CAT"};
    const FillSearch without = findFill(rec, words, refusing);
    ASSERT_EQ(without.outcome, FillSearch::Outcome::Filled);
    EXPECT_EQ(without.answers[0].word, "CAN");
}

TEST(Autofill, AnotherFillSharesAtMostHalfItsAnswersWithEveryFillGivenAndIsTheCheapestSuch)
{
    // Clues A to F over the free letters of ON IT AS UR EL MY: every word of
    // the list is a first letter with one of the six pairs, so the fills are
    // the 720 ways to hand the pairs to the clues. Each clue's own pair is
    // the commonest, a neighbour's pair the next: swapping two neighbours
    // is the cheapest other fill, and it shares four answers of six.
    PuzzleRecord rec = gridRecord({"AON BIT CA", "S DUR EEL", "FMY"},
                                  {{1, 1}, {5, 1}, {9, 1}, {3, 2}, {7, 2}, {1, 3}});
    const std::string firsts = "ABCDEF";
    const std::vector<std::string> pairs{"ON", "IT", "AS", "UR", "EL", "MY"};
    const int clues = int(firsts.size()), half = clues / 2;
    std::vector<std::string> list;
    for (int f = 0; f < clues; ++f)
        for (int p = 0; p < clues; ++p) {
            const int level = f == p ? 10 : std::abs(f - p) == 1 ? 40 : std::abs(f - p) == 2 ? 50 : 55;
            const QString word = QString::fromStdString(firsts[std::size_t(f)] + pairs[std::size_t(p)]).toLower();
            list.push_back(word.toStdString() + ':' + std::to_string(level));
        }
    const WordList words = smallList(list);
    auto costOf = [&](const std::vector<std::string>& fill) {
        int cost = 0;
        for (const std::string& w : fill) {
            const WordList::Word& word = words.words()[*words.find(w)];
            cost += wordCost(word.level, word.known);
        }
        return cost;
    };
    auto shared = [](const std::vector<std::string>& a, const std::vector<std::string>& b) {
        return std::count_if(a.begin(), a.end(), [&](const std::string& w) {
            return std::find(b.begin(), b.end(), w) != b.end();
        });
    };
    FillOptions options;
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        // The cheapest fill that shares at most half its answers with each given.
        std::vector<std::size_t> order{0, 1, 2, 3, 4, 5};
        int cheapest = INT_MAX;
        do {
            std::vector<std::string> fill;
            for (std::size_t f = 0; f < order.size(); ++f)
                fill.push_back(firsts[f] + pairs[order[f]]);
            if (std::all_of(options.avoid.begin(), options.avoid.end(),
                            [&](const std::vector<std::string>& given) { return shared(fill, given) <= half; }))
                cheapest = std::min(cheapest, costOf(fill));
        } while (std::next_permutation(order.begin(), order.end()));

        const FillSearch search = findFill(rec, words, options);
        ASSERT_EQ(search.outcome, FillSearch::Outcome::Filled);
        std::vector<std::string> fill;
        for (const FillAnswer& a : search.answers)
            fill.push_back(a.word);
        for (const std::vector<std::string>& given : options.avoid)
            EXPECT_LE(shared(fill, given), half) << ::testing::PrintToString(fill);
        EXPECT_EQ(costOf(fill), cheapest);
        options.avoid.push_back(fill);
    }
}

TEST(Autofill, AFillAppliedToAPuzzleThatChangedMeanwhileChangesNothing)
{
    PuzzleRecord rec = gridRecord({"CAT TEN"}, {{1, 1}, {5, 1}});
    const FillSearch search = findFill(rec, smallList({"cat", "ten"}), FillOptions{});
    ASSERT_EQ(search.outcome, FillSearch::Outcome::Filled);
    assignCellToClue(rec, 2, 6, 1);  // the E goes to clue B by hand
    const PuzzleRecord before = rec;
    const AutofillResult r = applyFill(rec, search);
    EXPECT_TRUE(r.placed.empty());
    EXPECT_TRUE(sameRecord(rec, before));

    PuzzleRecord fresh = gridRecord({"CAT TEN"}, {{1, 1}, {5, 1}});
    EXPECT_FALSE(applyFill(fresh, search).placed.empty()) << "the puzzle it was made for takes it";
    EXPECT_EQ(answers(fresh), (QStringList{"A=CAT", "B=TEN"}));
}

TEST(Autofill, ARareWordOnlyWhereNeededAndThenOnlyOne)
{
    // The free letters E A A N O X: TEA TAN BOX needs one rare word, TAX
    // TEN BAO two; the search that took the first fill it met could give
    // either.
    PuzzleRecord rec = builtRecord("TEA TAN BOX", "TTB");
    const WordList words = smallList({"tea", "tan", "box:70", "tax:70", "ten", "bao:70"});
    const FillSearch r = findFill(rec, words, FillOptions{});
    ASSERT_EQ(r.outcome, FillSearch::Outcome::Filled);
    int rare = 0;
    for (const FillAnswer& a : r.answers)
        rare += *words.levelOf(a.word) > 50;
    EXPECT_EQ(rare, 1);
    // One word of level 70 costs more than the most answers a puzzle can
    // have, all of level 50 and unknown to WordNet.
    EXPECT_GT(wordCost(70, true), 31 * wordCost(50, false));
}

TEST(Autofill, AFillThatNeedsSeveralRareWordsIsStillFound)
{
    // The free letters A X O X: only TAX and BOX, both rare, use them. The
    // searches that may hold one rare word at most try every word and find
    // nothing, which proves nothing about the search without that bound.
    PuzzleRecord rec = builtRecord("TAX BOX", "TB");
    const WordList words = smallList({"tax:70", "box:80", "tao", "bob"});
    const FillSearch r = findFill(rec, words, FillOptions{});
    ASSERT_EQ(r.outcome, FillSearch::Outcome::Filled);
    ASSERT_EQ(r.answers.size(), 2u);
    EXPECT_EQ(r.answers[0].word, "TAX");
    EXPECT_EQ(r.answers[1].word, "BOX");
    EXPECT_EQ(r.widestLevel, 80);
}

TEST(Autofill, MakingTheFillCommonerNeverAddsARareWord)
{
    // The free letters A X O B: TAX and BOB hold one rare word, TAO and BXB
    // two that cost less together than TAX and BOB.
    PuzzleRecord rec = builtRecord("TAX BOB", "TB");
    const WordList words = smallList({"tax:80", "bob:55", "tao:70", "bxb:70"});
    const FillSearch r = findFill(rec, words, FillOptions{});
    ASSERT_EQ(r.outcome, FillSearch::Outcome::Filled);
    ASSERT_EQ(r.answers.size(), 2u);
    EXPECT_EQ(r.answers[0].word, "TAX");
    EXPECT_EQ(r.answers[1].word, "BOB");
}

TEST(Autofill, NoAnswerSharesARootOrHoldsAnotherOrAQuotationWord)
{
    struct Case {
        const char* what;
        QStringList rows;
        std::vector<CellPos> first;
        std::vector<std::string> words;
        std::vector<std::string> expected;  // the only fill the rules leave, in any order
    } cases[] = {
        // Free E A D E A D S: READ READS share a stem.
        {"two answers, one stem", {"REA DRE AD", "S"}, {{1, 1}, {6, 1}}, {"read", "reads", "rades:20"},
         {"RADES", "READ"}},
        // Free O R K S O N E N; the quotation says WORKS.
        {"an answer and a quotation word", {"WORKS ON T", "EN"}, {{1, 1}, {10, 1}},
         {"work", "tonnes", "wonk:20", "tenors:20"}, {"TENORS", "WONK"}},
        // Free A T A T C: SCAT holds CAT.
        {"one answer holds another", {"SAT CAT C"}, {{1, 1}, {5, 1}}, {"scat", "cat", "satc:20"},
         {"CAT", "SATC"}},
        // Free T E A M R E: STEAMER holds TEAM, a word of the quotation.
        {"an answer holds a quotation word", {"TEAM SRE"}, {{6, 1}}, {"steamer", "smeater:20"}, {"SMEATER"}},
        // NOTEWORTHY and NEWSWORTHY share WORTHY, a part of both compounds.
        {"two compounds, one part", {"NOT EWO RT", "H YNE WSW", "ORT HY"}, {{1, 1}, {4, 2}},
         {"note", "news", "worthy", "noteworthy", "newsworthy", "nworthyote:20"}, {"NEWSWORTHY", "NWORTHYOTE"}},
        // BEACON-HAND stands in the grid as BEACONHAND, whose part HAND
        // OFFHANDEDLY holds.
        {"an answer holds a part of a quotation word", {"BEACONHAND", " OFF HAN D", "ED LY"}, {{1, 1}, {2, 2}},
         {"beacon", "hand", "offhandedly", "offdandehly:20", "bnahdnocae:20"}, {"BNAHDNOCAE", "OFFDANDEHLY"}},
    };
    for (const Case& c : cases) {
        PuzzleRecord rec = gridRecord(c.rows, c.first);
        const AutofillResult r = autofill(rec, smallList(c.words));
        ASSERT_EQ(r.search.outcome, FillSearch::Outcome::Filled) << c.what;
        std::vector<std::string> got;
        for (int clue : cluesWithFirstLetter(rec))
            got.push_back(answerText(rec, clue));
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

TEST(Autofill, TheSameAnswersFromOneTwoAndEightThreads)
{
    if (debianWords().empty())
        GTEST_SKIP() << "the scowl word list is not installed";
    // A quotation whose first fill has words to make commoner, so that the
    // improving of it runs too.
    const PuzzleRecord rec = builtRecord(
        "A thing of beauty is a joy for ever: its loveliness increases; it will never pass into nothingness; but "
        "still will keep a bower quiet for us, and a sleep full of sweet dreams, and health, and quiet breathing",
        "JOHN KEATS ENDYMION");
    std::vector<std::string> first;
    for (int threads : {1, 2, 8}) {
        FillOptions options;
        options.threads = threads;
        const FillSearch r = findFill(rec, debianWords(), options);
        ASSERT_EQ(r.outcome, FillSearch::Outcome::Filled) << threads << " threads";
        std::vector<std::string> words;
        for (const FillAnswer& a : r.answers)
            words.push_back(a.word);
        if (first.empty())
            first = words;
        EXPECT_EQ(words, first) << threads << " threads";
    }
}

TEST(Autofill, ASearchCancelledWhileItRunsChangesNothing)
{
    if (debianWords().empty())
        GTEST_SKIP() << "the scowl word list is not installed";
    // A pool that takes the search a second or more, cancelled early on.
    PuzzleRecord rec = twoCitiesRecord();
    const PuzzleRecord before = rec;
    FillControl control;
    FillOptions options;
    options.control = &control;
    std::jthread canceller([&control] {
        while (control.progress.load() == 0)
            std::this_thread::yield();
        control.cancel = true;
    });
    const AutofillResult r = autofill(rec, debianWords(), options);
    EXPECT_EQ(r.search.outcome, FillSearch::Outcome::Cancelled);
    EXPECT_TRUE(r.placed.empty());
    EXPECT_TRUE(sameRecord(rec, before));
}

TEST(Autofill, ProgressRisesWithoutFalling)
{
    if (debianWords().empty())
        GTEST_SKIP() << "the scowl word list is not installed";
    // A pool searched in several phases, whose figure must not fall back
    // when the improving starts.
    PuzzleRecord rec = twoCitiesRecord();
    FillControl control;
    FillOptions options;
    options.control = &control;
    std::atomic<bool> done{false};
    std::vector<int> seen;
    std::jthread watcher([&] {
        while (!done.load()) {
            seen.push_back(control.progress.load());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    const FillSearch s = findFill(rec, debianWords(), options);
    done = true;
    watcher.join();
    EXPECT_EQ(s.outcome, FillSearch::Outcome::Filled);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(control.progress.load(), 1000);
    EXPECT_GT(std::count_if(seen.begin(), seen.end(), [](int p) { return p > 0 && p < 1000; }), 3)
        << "the figure moves while the search runs";
}
