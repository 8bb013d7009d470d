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
    long steps() const { return steps_; }
    // The words per group, as Search gives them.
    const std::vector<std::vector<std::uint32_t>>& picked() const { return picked_; }

private:
    struct Fix {
        std::size_t group;
        std::uint32_t index;  // into the group's candidates
        bool operator==(const Fix&) const = default;
    };
    enum class Step { Fixed, Found, Failed, Stopped };
    Step fixNext(const std::vector<Fix>& banned);
    struct Completion {
        std::vector<Fix> words;
        long cost = 0;
        int rare = 0;
    };
    Step finish();
    void complete(const std::vector<std::size_t>& openGroups, std::size_t at,
                  const std::vector<std::vector<std::uint32_t>>& lists, const LetterCounts& pool, Completion& now,
                  Completion& best, long& work);
    bool acceptable(const Completion& c) const;
    bool clashesFixed(const Candidate& c) const;
    static bool clash(const Candidate& a, const Candidate& b);
    bool mayUse(const Candidate& c, const Packed& pool) const;
    void take(const Fix& f, int sign);
    bool stopped();
    void count(long steps);

    std::vector<Group>& groups_;
    LetterCounts pool_;
    const Limits& limits_;
    Search::Settings settings_;
    std::vector<int> remaining_;
    std::vector<Fix> fixed_;
    std::vector<Candidate> fixedWords_;
    std::vector<Fix> hintWords_, rootHint_;  // the basis of the last relaxation solved
    int rare_ = 0;
    int dive_ = 0;
    long steps_ = 0;
    bool outOfSteps_ = false;
    std::vector<std::vector<std::uint32_t>> picked_;
};

} // namespace filltree
