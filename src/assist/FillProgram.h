#pragma once
#include "FillWords.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

// The fill as the integer program it is, solved by CBC's branch-and-bound:
// a 0-1 variable per word that may answer a clue of its first letter, as
// many words of each first letter as clues begin with it (the words go to
// those clues afterwards, so the program has no clue symmetry), every free
// letter used exactly once, at most one word of each stem, at most half of
// the answers of a fill given before, and the words' costs summed as the
// objective.
//
// Most words cost nothing, so the linear relaxation's bound is 0 and proves
// nothing. The search climbs a ladder of levels instead: the program limited
// to the words of level L or commoner that would not make the fill dearer
// than the best known, proven to have no fill (or solved to its optimum),
// proves that every cheaper fill needs a word rarer than L. Only nodes are
// counted as steps and CBC runs on one thread, so the fills found, in
// their order, are the same on any machine.
struct Cbc_Model;

namespace filltree {

struct ProgramGroup {
    int clues = 0;                     // how many answers the group takes
    std::span<const Candidate> words;  // those that may be one
};

class FillProgram {
public:
    enum class Status { Optimal, NoFill, StepBound, OuterLimit, Cancelled, Unavailable };
    // The words of each group, as word numbers.
    using Picks = std::vector<std::vector<std::uint32_t>>;
    struct Result {
        Status status = Status::Unavailable;
        Picks picked;         // the cheapest fill found, empty if none
        long cost = -1;       // its cost, -1 without a fill
        long lowerBound = 0;  // no fill costs less
        // Every fill cheaper than the one found holds a word rarer than this
        // level (-1: nothing proven yet).
        int provenLevel = -1;
        long nodes = 0;   // branch-and-bound nodes over every solve
        long pivots = 0;  // simplex iterations over every solve
        int solves = 0;
    };
    // Called from the solving thread with each fill cheaper than any before.
    using Better = std::function<void(const Result&)>;
    // The first pair of words (as positions in the list given) that break a
    // rule together, or nothing: rules of pairs the rows do not hold
    // (a word held in another) are added as rows when a solution breaks them.
    using PairCheck =
        std::function<std::optional<std::pair<std::size_t, std::size_t>>(const std::vector<const Candidate*>&)>;

    // avoid: fills given before, as sorted word numbers, of which a fill may
    // hold at most maxShared words each.
    FillProgram(std::vector<ProgramGroup> groups, const LetterCounts& pool,
                const std::vector<std::vector<std::uint32_t>>& avoid, int maxShared, PairCheck check);

    // Searches for the cheapest fill, from start (a fill known already, of
    // cost startCost; empty if none), within maxNodes nodes. Stops soon
    // after cancel is set, or at the deadline, which only ends the search
    // and is reported as such. progress gets the share of the nodes spent,
    // 0..1000. Without the ladder the whole program is solved at once, as
    // CBC alone would.
    Result solve(const Picks& start, long startCost, long maxNodes, const std::atomic<bool>* cancel,
                 Clock::time_point deadline, const Better& better, const std::function<void(int)>& progress,
                 bool ladder = true);

    std::size_t columns() const { return word_.size(); }

private:
    // A rule's row: at most upper of its words, every coefficient 1.
    struct Row {
        std::vector<int> columns;
        double upper;
    };
    enum class Outcome { Proven, Found, Nothing, Stopped };
    // One solve of the program limited to the words of level at most
    // level that cost less than the best fill, within nodes nodes.
    Outcome solveLevel(int level, long nodes, Result& result, std::vector<int>& best, double secondsLeft,
                       const Better& better);
    // Gives model the program of the columns global (words), local being
    // each word's column or -1.
    void load(Cbc_Model* model, const std::vector<int>& global, const std::vector<int>& local) const;
    // The least cost of a word rarer than level; LONG_MAX if none is.
    long leastCostAbove(int level) const;
    void setBound(Result& result) const;
    Picks picksOf(const std::vector<int>& chosen) const;

    std::vector<ProgramGroup> groups_;
    LetterCounts pool_{};
    std::vector<const Candidate*> word_;  // per column
    std::vector<int> groupOf_;
    std::vector<std::size_t> letters_;  // the letters with a row, in order
    std::vector<Row> rows_;  // the rules' rows, then those added as broken
    std::vector<std::pair<int, int>> pairRows_;
    PairCheck check_;
    const std::atomic<bool>* cancel_ = nullptr;
};

}  // namespace filltree
