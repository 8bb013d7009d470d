#pragma once
#include "ExactFinish.h"
#include "FillState.h"
#include "FillWords.h"

#include <climits>
#include <cstdint>
#include <random>
#include <unordered_set>
#include <utility>
#include <vector>

// The depth-first search under autofill: words for open clues, grouped by
// first letter, whose letters after the first use up a pool exactly.
namespace filltree {

// The word-by-word search: a depth-first search over the words of the open
// clues that branches on the letter the fewest words can take.
class Search {
public:
    using Result = SearchResult;
    using Settings = SearchSettings;

    // fixed: answers that stay, whose stems and letters the words found may
    // not share or hold.
    Search(std::vector<Group>& groups, const LetterCounts& pool, const std::vector<Candidate>& fixed,
           const Limits& limits, const Settings& settings);

    Result run();
    long steps() const { return steps_.count(); }
    // The words picked per group, in picking order.
    const std::vector<std::vector<std::uint32_t>>& picked() const { return state_.picked(); }

private:
    // How a node of the search ended, or that it goes on to its branches.
    enum class Node {
        Found,     // a fill, whose words are taken
        Failed,    // no fill below this node
        Stopped,   // cancelled, out of steps or time, or a narrower search found a fill
        CutShort,  // the round's step limit came first
        Branches,  // the node's branches are to be tried
    };
    // With a bound on the cost, what the words picked so far cost is part of
    // what a node can still reach, and so, with a bound on the rare words,
    // how many of them it holds.
    std::uint64_t key() const
    {
        return state_.poolHash() ^ state_.remainingHash()
            ^ (bounded_ ? std::uint64_t(state_.cost()) * 0x9E3779B97F4A7C15ULL : 0)
            ^ (settings_.maxRare != INT_MAX ? std::uint64_t(state_.rare() + 1) * 0xC2B2AE3D27D4EB4FULL : 0);
    }
    bool tooDear(const Candidate& c) const { return state_.tooDear(c, settings_.costBound, settings_.maxRare); }
    std::uint64_t usedKey() const;
    Node node(int depth);
    Node nodeBody(int depth);
    Node branchesOf(int depth, std::uint64_t k, std::vector<std::pair<std::size_t, std::uint32_t>>& branches,
                    std::vector<double>& base);
    Node fail(std::uint64_t k);

    std::vector<Group>& groups_;
    Settings settings_;
    FillState state_;
    StepCount steps_;
    ExactFinish finish_;
    std::vector<std::vector<std::vector<std::uint32_t>>> lists_;
    std::unordered_set<std::uint64_t> failed_, failedWithUsed_;
    bool bounded_ = false;
    long roundLimit_ = 0;
    bool limited_ = false;
    std::mt19937 random_;
    bool rootReady_ = false;
    std::vector<std::pair<std::size_t, std::uint32_t>> rootBranches_;
    std::vector<double> rootBase_;
    double wordShare_[26] = {};
};

} // namespace filltree
