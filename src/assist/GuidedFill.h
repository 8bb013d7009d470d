#pragma once
#include "FillTree.h"

#include <vector>

// A fill led by the linear relaxation. Some pools (free letters that lean to
// F, H and W, say) can be finished with common words only by a few words
// that carry those letters together; a search that picks word by word finds
// them late or never, and the relaxation's optimum names them at once. So
// the word the optimum holds most is fixed, the relaxation solved again for
// what is left, and so on; the last few clues are left to an exact
// finish, which tries every way. Where the relaxation has no solution, or the
// finish none, the last word fixed is turned away and the next one tried.
// Words rarer than level 60 are left out of the relaxation: they go only
// into the last clues, so that a fill holds few of them.
namespace filltree {

class GuidedFill {
public:
    // Of the search's settings it reads the steps (a pivot of the simplex
    // is one), the bound on rare words, the seed and when to stop.
    GuidedFill(std::vector<Group>& groups, const LetterCounts& pool, const Limits& limits,
               const Search::Settings& settings);

    Search::Result run();
    long steps() const { return steps_.count(); }
    // The words per group, as Search gives them.
    const std::vector<std::vector<std::uint32_t>>& picked() const { return picked_; }

private:
    enum class Step { Fixed, Found, Failed, Stopped };
    Step fixNext(const std::vector<WordAt>& banned);
    Step finish();
    void fix(const WordAt& w);
    void unfixLast();

    std::vector<Group>& groups_;
    Search::Settings settings_;
    const Limits& limits_;
    const std::vector<Candidate> none_;  // no answers stay: every word is the fill's
    FillState state_;
    StepCount steps_;
    ExactFinish finish_;
    std::vector<WordAt> fixed_;  // the words fixed, in order
    std::vector<WordAt> hintWords_, rootHint_;  // the basis of the last relaxation solved
    int dive_ = 0;
    std::vector<std::vector<std::uint32_t>> picked_;
};

} // namespace filltree
