#include "AssistFixture.h"
#include "assist/GuidedFill.h"
#include "assist/Relaxation.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <map>

using namespace filltree;

TEST(Relaxation, SolvesSmallProgramsExactly)
{
    struct Column {
        double cost;
        std::vector<std::pair<int, int>> entries;
    };
    struct Case {
        const char* what;
        std::vector<double> rhs;
        std::vector<Column> columns;
        Relaxation::Status status;
        std::vector<double> values;
    } cases[] = {
        // Two of three: the cheapest would take both places but may take one.
        {"a column holds at most one", {2}, {{1, {{0, 1}}}, {5, {{0, 1}}}, {3, {{0, 1}}}},
         Relaxation::Status::Optimal, {1, 0, 1}},
        // One clue, one letter A that only half of the first word's two fill.
        {"a fractional optimum", {1, 1}, {{0, {{0, 1}, {1, 2}}}, {4, {{0, 1}}}, {9, {{0, 1}, {1, 1}}}},
         Relaxation::Status::Optimal, {0.5, 0.5, 0}},
        {"rows no columns meet", {1, 2}, {{0, {{0, 1}, {1, 1}}}}, Relaxation::Status::Infeasible, {}},
        // The same row twice leaves an artificial in the basis at zero.
        {"a repeated row", {1, 1}, {{3, {{0, 1}, {1, 1}}}, {1, {{0, 1}, {1, 1}}}}, Relaxation::Status::Optimal,
         {0, 1}},
    };
    for (const Case& c : cases) {
        Relaxation lp(c.rhs);
        for (const Column& col : c.columns)
            lp.addColumn(col.cost, col.entries);
        ASSERT_EQ(lp.solve(1000), c.status) << c.what;
        for (std::size_t j = 0; j < c.values.size(); ++j)
            EXPECT_NEAR(lp.value(j), c.values[j], 1e-9) << c.what << ", column " << j;
    }
}

namespace {

// Groups of a small list for clue letters given as "ABDD": one group per
// letter, a clue each time the letter appears.
std::vector<Group> groupsOf(const WordList& words, const std::string& firsts)
{
    std::map<char, std::vector<int>> clues;
    for (std::size_t i = 0; i < firsts.size(); ++i)
        clues[firsts[i]].push_back(int(i) + 1);
    std::vector<Group> groups;
    for (const auto& [letter, numbers] : clues) {
        Group g;
        g.clues = numbers;
        for (std::size_t i = 0; i < words.words().size(); ++i)
            if (words.words()[i].text[0] == letter)
                g.add(makeCandidate(std::uint32_t(i), words.words()[i]));
        g.index();
        groups.push_back(std::move(g));
    }
    return groups;
}

} // namespace

TEST(GuidedFill, FillsEveryLetterOnceAndKeepsTheStemRule)
{
    struct Case {
        const char* what;
        std::vector<std::string> words;
        std::string firsts;
        std::string pool;  // the letters after the first letters
        bool fills;
    } cases[] = {
        // Six clues: the relaxation fixes three words before the exact finish.
        {"a fill through the relaxation",
         {"ate", "axe:60", "box", "bit:60", "cup", "cog", "dig", "dug", "ear", "eel", "fig", "fog"}, "ABCDEF",
         "TEOXUPIGARIG", true},
        // DOG and DOGS alone use the letters of the two D clues.
        {"one stem twice", {"ate", "box", "cup", "dog", "dogs", "ear"}, "ABCDDE", "TEOXUPOGOGSAR", false},
    };
    for (const Case& c : cases) {
        const WordList words = smallList(c.words);
        std::vector<Group> groups = groupsOf(words, c.firsts);
        Limits limits;
        limits.start = Clock::now();
        limits.deadline = limits.start + std::chrono::seconds(20);
        limits.stemCount = words.stemCount();
        Search::Settings settings;
        settings.stepLimit = 100000;
        GuidedFill fill(groups, countLetters(c.pool), limits, settings);
        const Search::Result r = fill.run();
        if (!c.fills) {
            EXPECT_NE(r, Search::Result::Found) << c.what;
            continue;
        }
        ASSERT_EQ(r, Search::Result::Found) << c.what;
        std::string letters;
        std::vector<std::uint32_t> stems;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            ASSERT_EQ(fill.picked()[g].size(), groups[g].clues.size()) << c.what;
            for (std::uint32_t w : fill.picked()[g]) {
                letters += words.words()[w].text.substr(1);
                stems.push_back(words.words()[w].stems[0]);
            }
        }
        std::string pool = c.pool;
        std::sort(letters.begin(), letters.end());
        std::sort(pool.begin(), pool.end());
        EXPECT_EQ(letters, pool) << c.what;
        std::sort(stems.begin(), stems.end());
        EXPECT_EQ(std::adjacent_find(stems.begin(), stems.end()), stems.end()) << c.what;
    }
}
