#include "AssistFixture.h"
#include "puzzle/Answers.h"
#include "assist/Autofill.h"
#include "assist/CbcLibrary.h"
#include "assist/LetterPool.h"

#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

FillOptions optimising(std::vector<FillSearch>* shown = nullptr)
{
    FillOptions options;
    options.optimiseNodes = 2000;
    if (shown)
        options.better = [shown](const FillSearch& s) { shown->push_back(s); };
    return options;
}

std::vector<std::string> words(const FillSearch& s)
{
    std::vector<std::string> out;
    for (const FillAnswer& a : s.answers)
        out.push_back(a.word);
    return out;
}

// The cheapest fill found by trying every choice of words: per first
// letter as many words as it has clues, the letters used exactly, no word
// held in another or holding a word of four letters or more of the grid.
long cheapestByHand(const PuzzleRecord& rec, const WordList& list, const std::vector<std::string>& gridWords)
{
    const LetterCounts pool = letterPoolOf(rec).counts;
    std::map<char, int> clues;
    for (int clue : cluesWithFirstLetter(rec))
        ++clues[answerText(rec, clue)[0]];
    std::vector<const WordList::Word*> usable;
    for (const WordList::Word& w : list.words())
        if (w.text.size() >= 3 && std::none_of(gridWords.begin(), gridWords.end(), [&](const std::string& q) {
                return q.size() >= 4 && w.text.find(q) != std::string::npos;
            }))
            usable.push_back(&w);
    long best = -1;
    std::vector<const WordList::Word*> picked;
    std::function<void(std::map<char, int>::const_iterator, int, std::size_t)> choose =
        [&](std::map<char, int>::const_iterator letter, int taken, std::size_t from) {
            if (letter == clues.end()) {
                LetterCounts used{};
                long cost = 0;
                for (const WordList::Word* w : picked) {
                    for (char ch : w->text.substr(1))
                        ++used[std::size_t(ch - 'A')];
                    cost += wordCost(w->level, w->known);
                    for (const WordList::Word* v : picked)
                        if (v != w && w->text.find(v->text) != std::string::npos)
                            return;
                }
                if (used == pool && (best < 0 || cost < best))
                    best = cost;
                return;
            }
            if (taken == letter->second) {
                choose(std::next(letter), 0, 0);
                return;
            }
            for (std::size_t i = from; i < usable.size(); ++i)
                if (usable[i]->text[0] == letter->first) {
                    picked.push_back(usable[i]);
                    choose(letter, taken + 1, i + 1);
                    picked.pop_back();
                }
        };
    choose(clues.begin(), 0, 0);
    return best;
}

}  // namespace

// The fast searches keep rare words few; the optimising search goes on to
// the cheapest fill by the costs summed, shows each cheaper one, and proves it.
TEST(OptimalFill, ReplacesTheFirstFillByTheCheapestAndProvesIt)
{
    if (!CbcLibrary::shared().available())
        GTEST_SKIP() << "CBC is not installed: " << CbcLibrary::shared().error().toStdString();
    // Free A X O B: TAX BOB (cost 820) comes first; TAO BXB costs 800.
    PuzzleRecord rec = builtRecord("TAX BOB", "TB");
    const WordList list = smallList({"tax:80", "bob:55", "tao:70", "bxb:70"});
    std::vector<FillSearch> shown;
    const FillSearch r = findFill(rec, list, optimising(&shown));
    ASSERT_EQ(r.outcome, FillSearch::Outcome::Filled);
    EXPECT_EQ(words(r), (std::vector<std::string>{"TAO", "BXB"}));
    EXPECT_EQ(r.optimality, FillSearch::Optimality::Proven);
    EXPECT_EQ(r.cost, 2 * wordCost(70, false));
    EXPECT_EQ(r.lowerBound, r.cost);
    ASSERT_EQ(shown.size(), 2u) << "the first fill, then the cheaper one";
    EXPECT_EQ(words(shown[0]), (std::vector<std::string>{"TAX", "BOB"}));
    EXPECT_TRUE(shown[0].firstFill);
    EXPECT_EQ(words(shown[1]), words(r));
    EXPECT_FALSE(shown[1].firstFill);
}

// A pool with no fill is proven so, whether the fast searches or the
// program prove it; and the rules hold in the program as in the searches.
TEST(OptimalFill, ANoFillPoolIsProvenAndTheRulesHold)
{
    if (!CbcLibrary::shared().available())
        GTEST_SKIP() << "CBC is not installed: " << CbcLibrary::shared().error().toStdString();
    struct Case {
        const char* what;
        const char* quotation;
        const char* acrostic;
        std::vector<std::string> words;
    } cases[] = {
        {"free letters all X", "AXX BXXX", "AB", {"cat", "bxx", "to", "tot"}},
        {"one letter too many", "CATS", "C", {"cat", "cats:70"}},
        // Free E A D E A D: READ twice, and READ is a word of the quotation.
        {"the only fill repeats a quotation word", "READ READ", "RR", {"read", "reads"}},
    };
    for (const Case& c : cases) {
        PuzzleRecord rec = builtRecord(c.quotation, c.acrostic);
        const FillSearch r = findFill(rec, smallList(c.words), optimising());
        EXPECT_EQ(r.outcome, FillSearch::Outcome::NoFill) << c.what;
        EXPECT_EQ(r.optimality, FillSearch::Optimality::Proven) << c.what;
        EXPECT_TRUE(r.answers.empty()) << c.what;
    }
}

TEST(OptimalFill, AMissingLibrarySaysSo)
{
    const CbcLibrary missing(QStringLiteral("libnothing-such-solver.so.9"));
    EXPECT_FALSE(missing.available());
    EXPECT_FALSE(missing.error().isEmpty());
}

// The proven optimum is the cheapest fill there is, as trying every choice
// of words finds it, whether the commonest words finish or only rare ones.
TEST(OptimalFill, TheProvenFillIsTheCheapestThatTryingEveryChoiceFinds)
{
    if (!CbcLibrary::shared().available())
        GTEST_SKIP() << "CBC is not installed";
    // Free letters A A D E I I N N O O S T T after S, T, R and L.
    const PuzzleRecord rec = gridRecord({"SATIN TONE", "RAID LOST"}, {{1, 1}, {7, 1}, {1, 2}, {6, 2}});
    const std::vector<std::string> grid{"SATIN", "TONE", "RAID", "LOST"};
    std::vector<std::string> common{
        "stain:50", "saint:35",  "sand:60",  "snit:70", "ten:35",   "tin:40",   "ton:55",    "toad:35",   "tide:50",
        "ran:35",   "rod:40",    "rid:60",   "rot:35",  "rind:70",  "lot:35",   "lid:50",    "load:55",   "lint:40",
        "lent:60",  "loan:35",   "loin:70",  "lion:35", "tan:40",   "soda:50",  "sin:80",    "loans:50",  "lions:35",
        "lints:60", "tonsil:55", "toads:50", "rots:40", "radio:40", "ratio:60", "sonata:70", "ladies:70", "lane:35"};
    // Without TIDE the common words cannot finish: the cheapest holds
    // words of level 60.
    std::vector<std::string> rare = common;
    rare[8] = "tide:80";
    const std::vector<std::vector<std::string>> lists{common, rare};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const WordList list = smallList(lists[i]);
        const long cheapest = cheapestByHand(rec, list, grid);
        ASSERT_GE(cheapest, 0) << "list " << i;
        const FillSearch r = findFill(rec, list, optimising());
        ASSERT_EQ(r.outcome, FillSearch::Outcome::Filled) << "list " << i;
        EXPECT_EQ(r.optimality, FillSearch::Optimality::Proven) << "list " << i;
        EXPECT_EQ(r.cost, cheapest) << "list " << i;
        EXPECT_EQ(r.lowerBound, cheapest) << "list " << i;
    }
}

// Counted nodes, CBC on one thread and the fast searches' own counted
// steps: the same answers on any number of cores at each step bound, the
// bound kept, and a bound never proves what it has not.
TEST(OptimalFill, TheSameAnswersOnOneTwoAndEightThreadsAtEachStepBound)
{
    if (!CbcLibrary::shared().available())
        GTEST_SKIP() << "CBC is not installed";
    if (debianWords().empty())
        GTEST_SKIP() << "the scowl word list is not installed";
    const PuzzleRecord rec = builtRecord(
        "A thing of beauty is a joy for ever: its loveliness increases; it will never pass into nothingness; but "
        "still will keep a bower quiet for us, and a sleep full of sweet dreams, and health, and quiet breathing",
        "JOHN KEATS ENDYMION");
    for (long nodes : {20L, 60L}) {
        std::vector<std::string> first;
        for (int threads : {1, 2, 8}) {
            FillOptions options = optimising();
            options.optimiseNodes = nodes;
            options.threads = threads;
            const FillSearch r = findFill(rec, debianWords(), options);
            ASSERT_EQ(r.outcome, FillSearch::Outcome::Filled) << nodes << " nodes, " << threads << " threads";
            EXPECT_LE(r.optimiseNodes, nodes);
            EXPECT_LE(r.lowerBound, r.cost);
            if (r.optimality != FillSearch::Optimality::Proven) {
                EXPECT_EQ(r.optimality, FillSearch::Optimality::StepBound);
                EXPECT_EQ(r.optimiseNodes, nodes);
            }
            std::vector<std::string> answers = words(r);
            answers.push_back(std::to_string(r.cost) + " from " + std::to_string(r.lowerBound));
            if (first.empty())
                first = answers;
            EXPECT_EQ(answers, first) << nodes << " nodes, " << threads << " threads";
        }
    }
}

// Cancel reaches into a solve of the program: the search ends soon after,
// with nothing proven, although its nodes would last for hours.
TEST(OptimalFill, CancelStopsASolveInTheMiddle)
{
    if (!CbcLibrary::shared().available())
        GTEST_SKIP() << "CBC is not installed";
    if (debianWords().empty())
        GTEST_SKIP() << "the scowl word list is not installed";
    const PuzzleRecord rec = builtRecord(
        "It was the best of times, it was the worst of times, it was the age of wisdom, it was the age of "
        "foolishness, it was the epoch of belief, it was the epoch of incredulity, it was the season of Light, it "
        "was the season of Darkness",
        "DICKENS TWO CITIES");
    FillControl control;
    FillOptions options = optimising();
    options.optimiseNodes = 100000000;
    options.control = &control;
    std::atomic<bool> shown{false};
    options.better = [&](const FillSearch&) { shown = true; };
    std::jthread canceller([&] {
        // Once the first fill is shown and the first solves are done, the
        // long one is under way.
        while (!shown.load() || control.progress.load() == 0)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        control.cancel = true;
    });
    const FillSearch r = findFill(rec, debianWords(), options);
    EXPECT_EQ(r.outcome, FillSearch::Outcome::Cancelled);
    EXPECT_NE(r.optimality, FillSearch::Optimality::Proven);
}
