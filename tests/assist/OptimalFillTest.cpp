#include "AssistFixture.h"
#include "assist/Autofill.h"
#include "assist/CbcLibrary.h"

#include <gtest/gtest.h>
#include <string>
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

} // namespace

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
    EXPECT_EQ(rareWordsAtLeast(0, 20), 0);
    EXPECT_EQ(rareWordsAtLeast(20 * wordCost(60, false) + 1, 20), 1);
}
