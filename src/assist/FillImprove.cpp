#include "FillImprove.h"
#include "FillTree.h"

#include <algorithm>
#include <random>

namespace filltree {

namespace {

constexpr int kImproveRounds = 300;   // replacements tried on the fill found
constexpr int kIdleRounds = 40;       // the improvement stops after so many without gain
constexpr long kImproveSteps = 1000;  // per replacement
constexpr long kImproveTotal = 25000; // all replacements together
const int kRareCost = wordCost(60, true);  // dearer is rarer than level 60
static_assert(kImproveTotal + kImproveSteps == kMostImproveSteps, "the progress figure plans for every step");

} // namespace

long improve(std::vector<Slot>& fill, const std::vector<std::vector<Candidate>>& fitting, Limits& limits,
             bool& outerLimit, std::uint32_t seed)
{
    long steps = 0;
    std::mt19937 random(seed);
    int lastGain = 0;
    // Answers of level 35 or commoner are left as they are, known or not.
    auto dearest = [&] {
        int top = 0;
        for (const Slot& s : fill)
            top = std::max(top, wordCost(s.word.level, s.word.known));
        return top;
    };
    for (int round = 0; round < kImproveRounds && dearest() > wordCost(35, false); ++round) {
        if (steps > kImproveTotal)
            break;
        if (Clock::now() > limits.deadline || (limits.control && limits.control->cancel.load())) {
            outerLimit = true;
            break;
        }
        // The answers by cost, dearest first; the round picks one of the
        // dearest few and two to five others.
        std::vector<std::size_t> order(fill.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return wordCost(fill[a].word.level, fill[a].word.known) > wordCost(fill[b].word.level, fill[b].word.known);
        });
        // One to four of the dearest answers go back together (rare words
        // often sit in one corner of the letters), with one to four others.
        const int top = wordCost(fill[order[0]].word.level, fill[order[0]].word.known);
        std::size_t dear = 0;
        while (dear < order.size() && wordCost(fill[order[dear]].word.level, fill[order[dear]].word.known) > 0)
            ++dear;
        const std::size_t dearTaken = std::min<std::size_t>(std::max<std::size_t>(dear, 1), 1 + std::size_t(round % 4));
        std::vector<std::size_t> chosen;
        for (std::size_t k = 0; k < dearTaken; ++k)
            chosen.push_back(order[k]);
        // Beyond the dearest, a draw among the other dear ones.
        if (dear > dearTaken && random() % 2)
            chosen.back() = order[dearTaken - 1 + std::size_t(random() % (dear - dearTaken + 1))];
        const std::size_t size = std::min(fill.size(), chosen.size() + 1 + std::size_t((round / 4) % 4));
        while (chosen.size() < size) {
            const std::size_t i = std::size_t(random() % fill.size());
            if (std::find(chosen.begin(), chosen.end(), i) == chosen.end())
                chosen.push_back(i);
        }
        std::sort(chosen.begin(), chosen.end());
        LetterCounts pool{};
        long before = 0;
        int rareBefore = 0;
        for (std::size_t i : chosen) {
            for (std::size_t l = 0; l < 26; ++l)
                pool[l] = std::uint8_t(pool[l] + fill[i].word.restCounts[l]);
            before += wordCost(fill[i].word.level, fill[i].word.known);
            rareBefore += int(isRare(fill[i].word));
        }
        std::vector<Candidate> fixed;
        for (std::size_t i = 0; i < fill.size(); ++i)
            if (std::find(chosen.begin(), chosen.end(), i) == chosen.end())
                fixed.push_back(fill[i].word);
        // Words as dear as the dearest given back at most are tried; while
        // words rarer than level 60 remain, every other round tries words of
        // level 60 or commoner only, so that they go at once. A change is
        // kept only when the fill as a whole costs less.
        const int cap = top > kRareCost && round % 2 == 0 ? kRareCost : top;
        const Packed packed = pack(pool);
        std::vector<Group> groups;
        std::vector<std::size_t> groupLetter;
        for (std::size_t i : chosen) {
            const auto at = std::find(groupLetter.begin(), groupLetter.end(), fill[i].letter);
            if (at != groupLetter.end()) {
                groups[std::size_t(at - groupLetter.begin())].clues.push_back(fill[i].clue);
                continue;
            }
            groupLetter.push_back(fill[i].letter);
            Group g;
            g.clues.push_back(fill[i].clue);
            for (const Candidate& c : fitting[fill[i].letter])
                if (wordCost(c.level, c.known) <= cap && fits(c.rest, packed))
                    g.add(c);
            groups.push_back(std::move(g));
        }
        for (Group& g : groups)
            g.index();
        Search::Settings settings;
        settings.levelWeight = 0.3;
        settings.stepLimit = kImproveSteps;
        settings.seed = seed + std::uint32_t(round + 1);
        settings.costBound = before;  // the words given back cost this
        // Two words of level 70 cost less than one of 80, but a fill is to
        // hold as few rare words as it can: a change never adds one.
        settings.maxRare = rareBefore;
        Search search(groups, pool, fixed, limits, settings);
        const Search::Result r = search.run();
        steps += search.steps();
        if (r != Search::Result::Found)
            continue;
        std::vector<Slot> next;
        for (std::size_t i = 0; i < fill.size(); ++i)
            if (std::find(chosen.begin(), chosen.end(), i) == chosen.end())
                next.push_back(fill[i]);
        long after = 0;
        for (std::size_t g = 0; g < groups.size(); ++g)
            for (std::size_t j = 0; j < groups[g].clues.size(); ++j) {
                const std::uint32_t word = search.picked()[g][j];
                const auto it = std::find_if(groups[g].candidates.begin(), groups[g].candidates.end(),
                                             [word](const Candidate& c) { return c.word == word; });
                next.push_back({groups[g].clues[j], groupLetter[g], *it});
                after += wordCost(it->level, it->known);
            }
        if (after < before) {
            fill = std::move(next);
            lastGain = round;
        }
        if (round - lastGain >= kIdleRounds)
            break;
    }
    return steps;
}

} // namespace filltree
