#pragma once
#include "FillWords.h"

#include <atomic>
#include <climits>
#include <cstdint>
#include <vector>

// What every search plan of a fill works on: the limits they share, the
// steps each counts, and the words picked so far with what they leave.
namespace filltree {

// What every search of one fill shares: the outer limit, the caller's
// control and the answer sets not to give again.
struct Limits {
    Clock::time_point start, deadline;
    FillControl* control = nullptr;
    // Fills already given, as word numbers, each set sorted: a fill may share
    // at most half of its answers with each.
    std::vector<std::vector<std::uint32_t>> avoid;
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

// How a search plan ended.
enum class SearchResult { Found, Exhausted, OutOfSteps, Stopped };

struct SearchSettings {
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

// The steps of one search: counted, so that where it stops never depends on
// the clock, and passed on to the shared progress figure.
class StepCount {
public:
    StepCount(const Limits& limits, const SearchSettings& settings) : limits_(limits), settings_(settings) {}

    void add(long steps) { steps_ += steps; }
    long count() const { return steps_; }
    // Passes the steps not yet passed on to the progress figure, once at
    // least this many have gathered: the figure is shared by every thread.
    void report(long batch);
    // Cancelled, past the outer limit, a narrower search has found a fill,
    // or this search's own steps are spent. The clock is read every time: a
    // step costs microseconds at least.
    bool stopped();
    // Steps passed on to the progress figure at once when stopped() is asked.
    static constexpr long kReportBatch = 64;
    // The search stopped because its own steps were spent.
    bool outOfSteps() const { return outOfSteps_; }
    SearchResult stoppedResult() const { return outOfSteps_ ? SearchResult::OutOfSteps : SearchResult::Stopped; }

private:
    const Limits& limits_;
    const SearchSettings& settings_;
    long steps_ = 0;
    long reported_ = 0;
    bool outOfSteps_ = false;
};

// The words picked so far for the open clues, and the pool they leave: the
// letters, the clues still open, the stems taken, what the picks cost.
// Every rule a new word must keep against the words picked (and against
// answers that stay) is asked here.
class FillState {
public:
    // fixed: answers that stay, whose stems and letters the words picked may
    // not share or hold.
    FillState(const std::vector<Group>& groups, const LetterCounts& pool, const std::vector<Candidate>& fixed,
              const Limits& limits);

    // Takes a word of group g: its letters leave the pool and its clue is filled.
    void take(std::size_t g, const Candidate& c);
    // Gives back the word taken last, of group g.
    void giveBack(std::size_t g, const Candidate& c);

    const LetterCounts& pool() const { return pool_; }
    int poolTotal() const { return poolTotal_; }
    std::uint64_t poolHash() const { return poolHash_; }
    int remaining(std::size_t g) const { return remaining_[g]; }
    int remainingTotal() const { return remainingTotal_; }
    std::uint64_t remainingHash() const { return remainingHash_; }
    std::uint64_t usedHash() const { return usedHash_; }  // sum of one number per word picked
    long cost() const { return cost_; }
    int rare() const { return rare_; }  // words picked rarer than level 60
    int picks() const { return picks_; }
    // The words picked per group, in picking order.
    const std::vector<std::vector<std::uint32_t>>& picked() const { return picked_; }

    // The word would make the picks cost costBound or more, or hold more
    // rare words than maxRare.
    bool tooDear(const Candidate& c, long costBound, int maxRare) const
    {
        return cost_ + c.cost >= costBound || (isRare(c) && rare_ >= maxRare);
    }
    // The busiest question of the search, asked of every word that fits:
    // most words clash with nothing, which is answered here at once.
    bool clashes(const Candidate& c) { return stemsMayClash(c.stems[0], c.stems[1]) && clashesFound(c); }
    // Whether a word of these stems may clash; only then is clashesFound asked.
    bool stemsMayClash(std::uint32_t s0, std::uint32_t s1) const
    {
        return s0 == WordList::kNoStem || (s0 < stemOwner_.size() && stemOwner_[s0] >= 0)
            || (s1 < stemOwner_.size() && stemOwner_[s1] >= 0);
    }
    // A word whose stem a pick or an answer that stays already has.
    bool clashesFound(const Candidate& c);
    // The stems, and then whether the word holds a pick or an answer that
    // stays whole or is held by one, shares another root with one (a part of
    // a compound, a spelling variant), or would make the fill share more
    // than half of its answers with a fill to avoid: too slow to ask of every
    // word in the busiest loop, so asked when a word is picked.
    bool clashesWhole(const Candidate& c) { return clashes(c) || holdsOrHeld(c); }
    bool holdsOrHeld(const Candidate& c);
    // As clashesWhole, where the word is known to hold no pick before
    // firstPick nor any answer that stays, nor to be held by one: only the
    // later picks are read for the letters (the roots of all of them).
    bool clashesWholeFrom(const Candidate& c, int firstPick)
    {
        return clashes(c) || holdsOrHeldFrom(c, firstPick);
    }
    // The word fits the pool (packed), keeps the bound on rare words and
    // clashes with no pick.
    bool mayTake(const Candidate& c, const Packed& pool, int maxRare)
    {
        return fits(c.rest, pool) && !(isRare(c) && rare_ >= maxRare) && !clashesWhole(c);
    }
    // The picks with the answers that stay share at most half of their
    // words with each set to avoid ("Another fill").
    bool acceptable();

    // The earliest pick a clash turned a word away for since the search last
    // set it: the failures of the nodes below depend on that pick. 0 where
    // the failure rests on every pick.
    int cutAt() const { return cutAt_; }
    void setCutAt(int pick) { cutAt_ = pick; }

private:
    bool holdsOrHeldFrom(const Candidate& c, int firstPick);
    // Taking the word would make the fill share more than half of its
    // answers with a set to avoid.
    bool sharesTooMuch(const Candidate& c);
    bool inAvoided(std::size_t set, std::uint32_t word) const;
    // The word has a root beyond its stems that a pick or an answer that
    // stays has as a stem or a root.
    bool rootTaken(const Candidate& c);
    void own(const Candidate& c, int owner);

    const std::vector<Candidate>& fixed_;
    const Limits& limits_;
    LetterCounts pool_{};
    int poolTotal_ = 0;
    std::uint64_t poolHash_ = 0;
    std::vector<int> remaining_;
    int remainingTotal_ = 0;
    std::uint64_t remainingHash_ = 0;
    std::vector<std::vector<std::uint32_t>> picked_;
    std::vector<const Candidate*> pickedWords_;  // in picking order
    std::vector<int> stemOwner_;                 // the pick that holds each stem or root, -1 none
    int picks_ = 0;
    long cost_ = 0;
    int rare_ = 0;
    std::uint64_t usedHash_ = 0;
    int cutAt_ = INT_MAX;
    // The answers a whole fill has, and how many of the fill's words so far
    // (the answers that stay and the picks) each set to avoid holds.
    int fillSize_ = 0;
    std::vector<int> shared_;
};

} // namespace filltree
