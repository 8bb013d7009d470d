#pragma once
#include "FillState.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <vector>

// The last few open clues of a fill, finished exactly: every way their words
// can use up the pool is tried, the last word looked up by the hash of the
// letters left rather than searched for.
namespace filltree {

// A word of a group: the group, and the word's place among its candidates.
struct WordAt {
    std::size_t group;
    std::uint32_t index;
    bool operator==(const WordAt&) const = default;
};

// Calls visit(i) for each candidate i of the group whose letters after the
// first are exactly letters (of the given hash), until visit gives true;
// gives whether it did.
template <class Visit>
bool forEachExactWord(const Group& group, std::uint64_t hash, const LetterCounts& letters, Visit visit)
{
    // The letters are copied: visit may take words and give them back.
    const LetterCounts want = letters;
    const auto& byLetters = group.byLetters;
    for (auto it = std::lower_bound(byLetters.begin(), byLetters.end(), std::pair(hash, std::uint32_t(0)));
         it != byLetters.end() && it->first == hash; ++it)
        if (group.candidates[it->second].restCounts == want && visit(it->second))  // a hash can meet another by chance
            return true;
    return false;
}

// How a finish of the last three clues ended.
enum class FinishResult {
    Found,     // the words are taken into the fill's state
    None,      // no words finish the pool
    CutShort,  // the pool is hard to finish, better left for another round
    Stopped,   // the search is to stop
};

class ExactFinish {
public:
    // costBound and maxRare bound the picks as a whole, as tooDear asks.
    ExactFinish(std::vector<Group>& groups, FillState& state, StepCount& steps, long costBound, int maxRare)
        : groups_(groups), state_(state), steps_(steps), costBound_(costBound), maxRare_(maxRare)
    {
    }

    // The first words for the last one or two open clues, taken; they clash
    // with no pick and the fill is not one to avoid.
    bool firstOfLastTwo();
    // The first words for the last three open clues: every word of the
    // narrowest clue g0 (lists: each group's words that fit), then every word
    // of a second, the third looked up by its letters.
    FinishResult firstOfLastThree(const std::vector<std::vector<std::uint32_t>>& lists, std::size_t g0);
    // The least dear words for all the clues left (three at most, else the
    // work is too much), not taken; none when no words finish the pool. Each
    // completion found bounds the cost of the next, in place of costBound.
    std::optional<std::vector<WordAt>> cheapest();

private:
    bool lastWord(std::size_t g, std::size_t gOther, const Candidate* other);
    struct Completion {
        std::vector<WordAt> words;
        long cost = 0;
    };
    void cheapestFrom(const std::vector<std::size_t>& openGroups, std::size_t at,
                      const std::vector<std::vector<std::uint32_t>>& lists, Completion& now, Completion& best,
                      long& work);
    bool tooDear(const Candidate& c) const { return state_.tooDear(c, costBound_, maxRare_); }

    std::vector<Group>& groups_;
    FillState& state_;
    StepCount& steps_;
    long costBound_;
    int maxRare_;
};

} // namespace filltree
