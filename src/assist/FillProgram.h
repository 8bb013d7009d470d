#pragma once
#include "FillWords.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <vector>

// The fill as the integer program it is, solved by branch-and-bound over its
// linear relaxation (CBC's): a 0-1 variable per word that may answer a clue
// of its first letter, as many words of each first letter as it has clues,
// every free letter used exactly once, no two words that break a rule
// together, and the words' costs summed as the objective. Only nodes are
// counted as steps and CBC runs on one thread, so the fills found, in their
// order, are the same on any machine.
namespace filltree {

// The rule two answers of one fill must keep: no shared stem, neither holds
// the other. Rules of single words are kept by leaving the word out of the
// program; a rule of pairs goes here, and is added to the program as a row
// whenever a solution breaks it.
bool answersClash(const Candidate& a, const Candidate& b);

struct ProgramGroup {
    int clues = 0;                       // how many answers the group takes
    std::span<const Candidate> words;    // those that may be one
};

class FillProgram {
public:
    enum class Status { Optimal, NoFill, StepBound, Cancelled, Unavailable };
    // picked: the words of each group, as Search gives them.
    using Picks = std::vector<std::vector<std::uint32_t>>;
    struct Result {
        Status status = Status::Unavailable;
        Picks picked;          // the cheapest fill found, empty if none
        long cost = -1;        // its cost
        long lowerBound = 0;   // no fill costs less
        long nodes = 0;        // branch-and-bound nodes, over all rounds
        long pivots = 0;       // simplex iterations, over all rounds
        bool outerLimit = false;  // the wall clock ended it, not the steps
    };
    // Called from the solving thread with each fill cheaper than any before.
    using Better = std::function<void(const Result&)>;

    // avoid: fills never to give again, each as sorted word numbers.
    FillProgram(std::vector<ProgramGroup> groups, const LetterCounts& pool,
                const std::vector<std::vector<std::uint32_t>>& avoid);

    // Searches for the cheapest fill in at most maxNodes nodes, from start
    // (a fill already known, or empty). Stops soon after cancel is set, or
    // once the wall-clock seconds are spent (0: no limit).
    Result solve(const Picks& start, long maxNodes, const std::atomic<bool>* cancel, double seconds,
                 const Better& better);

    std::size_t columns() const { return cost_.size(); }

private:
    struct Row {
        std::vector<int> columns;  // coefficient 1 unless counts says otherwise
        std::vector<double> counts;
        double lower, upper;
    };
    bool satisfies(const std::vector<int>& chosen) const;
    bool addClashRows(const std::vector<int>& chosen);
    std::vector<int> columnsOf(const Picks& picks) const;
    Picks picksOf(const std::vector<int>& chosen) const;

    std::vector<ProgramGroup> groups_;
    std::vector<const Candidate*> word_;  // per column
    std::vector<int> groupOf_;
    std::vector<double> cost_;
    std::vector<Row> rows_;
    std::vector<std::pair<int, int>> clashRows_;  // pairs already added
    std::map<std::uint32_t, std::vector<int>> byStem_;  // the columns of each stem
    std::set<std::uint32_t> stemRows_;                  // stems whose row is in
};

} // namespace filltree
