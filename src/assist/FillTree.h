#pragma once
#include "FillWords.h"

#include <array>
#include <atomic>
#include <climits>
#include <chrono>
#include <cstdint>
#include <random>
#include <span>
#include <unordered_set>
#include <vector>

// The depth-first search under autofill: words for open clues, grouped by
// first letter, whose letters after the first use up a pool exactly.
namespace filltree {

// What every search of one fill shares: the outer limit, the caller's
// control and the answer sets not to give again.
struct Limits {
    Clock::time_point start, deadline;
    FillControl* control = nullptr;
    std::vector<std::vector<std::uint32_t>> avoid;  // word numbers, each set sorted
    std::size_t stemCount = 0;                      // of the word list
    // The caller's progress figure, for display only: steps done by all
    // searches of the current phase against those it may take at most move
    // it from progressFrom to progressTo, and the share of the outer limit
    // used keeps it rising where steps are slow.
    mutable std::atomic<long> stepsDone{0};
    long stepsPlanned = 1;
    int progressFrom = 0, progressTo = 990;
    void showProgress() const;
};

class Search {
public:
    enum class Result { Found, Exhausted, OutOfSteps, Stopped };
    struct Settings {
        double levelWeight = 0.1;  // what a word's level weighs in the order of the branches
        // What a word's length off the pool's need and its use of the
        // letters the pool has more of weigh in that order.
        double lengthWeight = 2.0;
        double richWeight = 10.0;
        // Most words rarer than level 60 the fill may hold.
        int maxRare = INT_MAX;
        long stepLimit = 0;        // counted steps, so that the result never depends on the clock
        // The search stops once foundAt names rank or a narrower one: a
        // search of a narrower level has found a fill, which is taken.
        const std::atomic<int>* foundAt = nullptr;
        int rank = 0;
        std::uint32_t seed = 1;
        // Only fills whose words cost less than this in all are taken.
        long costBound = LONG_MAX;
        // Cancelled, past the outer limit, or a narrower search has found
        // a fill.
        bool othersStop(const Limits& limits) const;
    };

    // fixed: answers that stay, whose stems and letters the words found may
    // not share or hold.
    Search(std::vector<Group>& groups, const LetterCounts& pool, const std::vector<Candidate>& fixed,
           const Limits& limits, const Settings& settings);

    Result run();
    long steps() const { return steps_; }
    // The words picked per group, in picking order.
    const std::vector<std::vector<std::uint32_t>>& picked() const { return picked_; }

private:
    // With a bound on the cost, what the words picked so far cost is part of
    // what a node can still reach, and so, with a bound on the rare words,
    // how many of them it holds.
    std::uint64_t key() const
    {
        return poolHash_ ^ remainingHash_ ^ (bounded_ ? std::uint64_t(cost_) * 0x9E3779B97F4A7C15ULL : 0)
            ^ (settings_.maxRare != INT_MAX ? std::uint64_t(rare_ + 1) * 0xC2B2AE3D27D4EB4FULL : 0);
    }
    bool tooDear(const Candidate& c) const
    {
        return cost_ + c.cost >= settings_.costBound || (isRare(c) && rare_ >= settings_.maxRare);
    }
    std::uint64_t usedKey() const;
    // The busiest question of the search, asked of every word that fits:
    // most words clash with nothing, which is answered here at once.
    bool clashes(const Candidate& c) { return clashes(c.stems[0], c.stems[1]) && clashesFound(c); }
    // Whether a word of these stems may clash; only then is clashesFound asked.
    bool clashes(std::uint32_t s0, std::uint32_t s1) const
    {
        return s0 == WordList::kNoStem || (s0 < stemOwner_.size() && stemOwner_[s0] >= 0)
            || (s1 < stemOwner_.size() && stemOwner_[s1] >= 0);
    }
    bool clashesFound(const Candidate& c);
    bool clashesWhole(const Candidate& c);
    bool holdsOrHeld(const Candidate& c);
    int node(int depth);
    int nodeBody(int depth);
    static constexpr int kBranching = 3;
    int branchesOf(int depth, std::uint64_t k, std::vector<std::pair<std::size_t, std::uint32_t>>& branches,
                   std::vector<double>& base);
    bool finish();
    int finishThree(const std::vector<std::vector<std::uint32_t>>& lists, std::size_t g0);
    bool complete(std::size_t g, std::size_t gOther, const Candidate* other);
    bool acceptable();
    bool stopped();
    int fail(std::uint64_t k);
    void take(std::size_t g, const Candidate& c, int sign);

    std::vector<Group>& groups_;
    const std::vector<Candidate>& fixed_;
    const Limits& limits_;
    Settings settings_;
    LetterCounts pool_{};
    int poolTotal_ = 0;
    std::vector<int> remaining_;
    int remainingTotal_ = 0;
    std::vector<std::vector<std::uint32_t>> picked_;
    std::vector<const Candidate*> pickedWords_;  // in picking order
    std::vector<std::vector<std::vector<std::uint32_t>>> lists_;
    std::unordered_set<std::uint64_t> failed_, failedWithUsed_;
    std::uint64_t usedHash_ = 0;  // sum of one number per word used
    std::vector<int> stemOwner_;  // the pick that holds each stem, -1 none
    int picks_ = 0;
    long cost_ = 0;  // of the words picked
    int rare_ = 0;   // words picked rarer than level 60
    bool bounded_ = false;
    int cutAt_ = 0;  // the earliest pick turned away below this node
    std::uint64_t poolHash_ = 0, remainingHash_ = 0;
    long steps_ = 0;
    long roundLimit_ = 0;
    long lastCounted_ = 0;
    bool limited_ = false;
    bool outOfSteps_ = false;
    std::mt19937 random_;
    bool rootReady_ = false;
    std::vector<std::pair<std::size_t, std::uint32_t>> rootBranches_;
    std::vector<double> rootBase_;
    double wordShare_[26] = {};
};

} // namespace filltree
