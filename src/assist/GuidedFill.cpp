#include "GuidedFill.h"
#include "Relaxation.h"

#include <algorithm>
#include <climits>

namespace filltree {

namespace {

// Clues left to the exact finish: with three, every pair of words for the
// first two is tried and the third looked up by its letters.
constexpr int kLeftToFinish = 3;
// A relaxation that takes more pivots than this counts as failed.
constexpr long kPivotsPerSolve = 3000;
// Failures a dive may back out of before the next dive starts afresh.
constexpr int kBacktracks = 1;
// Each dive adds to every word's cost a draw of up to this much, so that
// dives fix other words of near-equal cost: more than a word of level 55
// costs, less than one of level 60.
constexpr double kNoise = 30.0;

// A draw in [0, 1) for a word and a dive, the same on every machine.
double noise(std::uint32_t word, std::uint64_t seed)
{
    std::uint64_t x = (std::uint64_t(word) << 32 ^ seed) + 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    x ^= x >> 31;
    return double(x >> 11) / double(1ULL << 53);
}

} // namespace

GuidedFill::GuidedFill(std::vector<Group>& groups, const LetterCounts& pool, const Limits& limits,
                       const Search::Settings& settings)
    : groups_(groups), settings_(settings), limits_(limits), state_(groups, pool, none_, limits), steps_(limits, settings_),
      finish_(groups, state_, steps_, LONG_MAX, settings_.maxRare)
{
    picked_.resize(groups_.size());
}

// Dives, each with its own draw: depth-first over the words fixed, each
// level keeping the words turned away at it, which the next relaxation there
// leaves out. A dive that fails more than kBacktracks times gives way to the
// next: deep in a dive, backing out of one word seldom mends what the words
// above it left.
Search::Result GuidedFill::run()
{
    for (dive_ = 0;; ++dive_) {
        std::vector<std::vector<WordAt>> banned(1);
        int failures = 0;
        hintWords_ = rootHint_;
        for (;;) {
            if (steps_.stopped())
                return steps_.stoppedResult();
            const int left = state_.remainingTotal();
            const Step step = left <= kLeftToFinish ? finish() : fixNext(banned.back());
            if (step == Step::Found)
                return Search::Result::Found;
            if (step == Step::Stopped)
                return steps_.stoppedResult();
            if (step == Step::Fixed) {
                banned.emplace_back();
                continue;
            }
            // Failed: the last word fixed goes back and is turned away where
            // it was fixed. Trying every word proves nothing of other
            // searches: the relaxation leaves the stems to the words fixed.
            if (fixed_.empty())
                return Search::Result::OutOfSteps;
            if (++failures > kBacktracks)
                break;
            const WordAt last = fixed_.back();
            unfixLast();
            banned.pop_back();
            banned.back().push_back(last);
        }
        while (!fixed_.empty())
            unfixLast();
    }
}

// The relaxation of what is left, and the word its optimum holds most fixed.
GuidedFill::Step GuidedFill::fixNext(const std::vector<WordAt>& banned)
{
    const LetterCounts& pool = state_.pool();
    // Rows: a first letter's clues left, then each letter the pool holds.
    std::vector<int> groupRow(groups_.size(), -1);
    std::array<int, 26> letterRow{};
    std::vector<double> rhs;
    for (std::size_t g = 0; g < groups_.size(); ++g)
        if (state_.remaining(g) > 0) {
            groupRow[g] = int(rhs.size());
            rhs.push_back(state_.remaining(g));
        }
    for (std::size_t l = 0; l < 26; ++l) {
        letterRow[l] = pool[l] > 0 ? int(rhs.size()) : -1;
        if (pool[l] > 0)
            rhs.push_back(pool[l]);
    }
    Relaxation lp(std::move(rhs));
    std::vector<WordAt> columns;
    std::vector<std::size_t> hint;
    const Packed packed = pack(pool);
    std::vector<std::pair<int, int>> entries;
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        if (groupRow[g] < 0)
            continue;
        const Group& group = groups_[g];
        for (std::uint32_t i = 0; i < group.candidates.size(); ++i) {
            const Candidate& c = group.candidates[i];
            if (isRare(c) || !state_.mayTake(c, packed, settings_.maxRare)
                || std::find(banned.begin(), banned.end(), WordAt{g, i}) != banned.end())
                continue;
            if (std::find(hintWords_.begin(), hintWords_.end(), WordAt{g, i}) != hintWords_.end())
                hint.push_back(columns.size());
            entries.clear();
            entries.push_back({groupRow[g], 1});
            for (std::size_t l = 0; l < 26; ++l)
                if (c.restCounts[l])
                    entries.push_back({letterRow[l], c.restCounts[l]});
            lp.addColumn(c.cost + kNoise * noise(c.word, std::uint64_t(settings_.seed) * 7919 + std::uint64_t(dive_)), entries);
            columns.push_back({g, i});
        }
    }
    // Another search's fill or the outer limit ends a long solve at once;
    // the answer is then never taken, so that no fill depends on timing.
    bool stopped = false;
    const Relaxation::Status status = lp.solve(kPivotsPerSolve, hint, [&] {
        return stopped = settings_.othersStop(limits_);
    });
    if (status == Relaxation::Status::Optimal) {
        hintWords_.clear();
        for (std::size_t k : lp.basicColumns())
            hintWords_.push_back(columns[k]);
        if (fixed_.empty())
            rootHint_ = hintWords_;
    }
    steps_.add(lp.pivots() + 1);
    steps_.report(1);
    if (stopped)
        return Step::Stopped;
    if (status != Relaxation::Status::Optimal)
        return Step::Failed;
    // The word the optimum holds most; on a tie the first, so that the
    // order of the list decides, never chance.
    std::size_t best = columns.size();
    double most = 1e-6;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const double v = lp.value(k);
        if (v > most + 1e-9) {
            most = v;
            best = k;
        }
    }
    if (best == columns.size())
        return Step::Failed;
    fix(columns[best]);
    return Step::Fixed;
}

// The last clues, every way; the least dear completion is taken.
GuidedFill::Step GuidedFill::finish()
{
    const std::optional<std::vector<WordAt>> best = finish_.cheapest();
    if (!best)
        return Step::Failed;
    for (std::size_t g = 0; g < groups_.size(); ++g)
        picked_[g].clear();
    for (const WordAt& w : fixed_)
        picked_[w.group].push_back(groups_[w.group].candidates[w.index].word);
    for (const WordAt& w : *best)
        picked_[w.group].push_back(groups_[w.group].candidates[w.index].word);
    return Step::Found;
}

void GuidedFill::fix(const WordAt& w)
{
    state_.take(w.group, groups_[w.group].candidates[w.index]);
    fixed_.push_back(w);
}

void GuidedFill::unfixLast()
{
    const WordAt w = fixed_.back();
    state_.giveBack(w.group, groups_[w.group].candidates[w.index]);
    fixed_.pop_back();
}

} // namespace filltree
