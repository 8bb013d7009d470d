#include "ExactFinish.h"

#include <algorithm>
#include <climits>

namespace filltree {

namespace {

// Most pairs of words the last three clues try before the round moves on.
constexpr long kFinishWork = 50000;
// Pairs of words the last three clues try that count as one step of the search.
constexpr long kPairsPerStep = 64;
// Words the cheapest finish tries at most, and how many of them count as a step.
constexpr long kMostWork = 1000000;
constexpr long kWordsPerStep = 64;

} // namespace

bool ExactFinish::firstOfLastTwo()
{
    std::vector<std::size_t> open;
    for (std::size_t g = 0; g < groups_.size(); ++g)
        for (int j = 0; j < state_.remaining(g); ++j)
            open.push_back(g);
    if (open.size() == 1)
        return lastWord(open[0], 0, nullptr);
    const Packed pool = pack(state_.pool());
    const std::size_t g1 = open[0], g2 = open[1];
    for (const Candidate& c : groups_[g1].candidates) {
        if (c.restLength + 2 > state_.poolTotal() || tooDear(c) || !fits(c.rest, pool) || state_.clashes(c))
            continue;
        if (lastWord(g2, g1, &c))
            return true;
    }
    return false;
}

FinishResult ExactFinish::firstOfLastThree(const std::vector<std::vector<std::uint32_t>>& lists, std::size_t g0)
{
    long work = 0;
    for (std::uint32_t i0 : lists[g0]) {
        if (steps_.stopped())
            return FinishResult::Stopped;
        // At the top of the search another round would try the same words
        // in the same order again: nothing is gained by cutting it short.
        if (work > kFinishWork && state_.picks() > 0)
            return FinishResult::CutShort;
        const Candidate& c0 = groups_[g0].candidates[i0];
        if (tooDear(c0) || state_.clashesWhole(c0))
            continue;
        state_.take(g0, c0);
        std::size_t g1 = SIZE_MAX, g2 = SIZE_MAX;
        for (std::size_t g = 0; g < groups_.size(); ++g)
            for (int j = 0; j < state_.remaining(g); ++j)
                (g1 == SIZE_MAX ? g1 : g2) = g;
        const Packed pool = pack(state_.pool());
        work += long(lists[g1].size());
        // A pass over the second clue's words counts as steps too, so that
        // the steps measure the work done.
        steps_.add(long(lists[g1].size()) / kPairsPerStep);
        const Group& second = groups_[g1];
        for (std::uint32_t i1 : lists[g1]) {
            if (!fits(second.packed[i1], pool) || second.restLengthOf[i1] + 2 > state_.poolTotal())
                continue;
            const Candidate& c1 = second.candidates[i1];
            if (tooDear(c1) || state_.clashes(c1))
                continue;
            if (lastWord(g2, g1, &c1))
                return FinishResult::Found;
        }
        state_.giveBack(g0, c0);
    }
    return FinishResult::None;
}

// Ends the fill with a word of group g whose letters are the pool's less
// those of other (of group gOther, when given), clashing with no pick; both
// are taken. A match that completes a set to avoid is passed over for the next.
bool ExactFinish::lastWord(std::size_t g, std::size_t gOther, const Candidate* other)
{
    const std::uint64_t hash = state_.poolHash() - (other ? other->hash : 0);
    if (!groups_[g].mayHold(hash, state_.poolTotal() - (other ? other->restLength : 0)))
        return false;
    // Other's stems were asked about before; whether it holds a pick is
    // asked only now, as few words get this far.
    if (other && state_.holdsOrHeld(*other))
        return false;
    if (other)
        state_.take(gOther, *other);
    const bool found = forEachExactWord(groups_[g], hash, state_.pool(), [&](std::uint32_t i) {
        const Candidate& c = groups_[g].candidates[i];
        if (tooDear(c) || state_.clashesWhole(c))
            return false;
        state_.take(g, c);
        if (state_.acceptable())
            return true;
        state_.giveBack(g, c);
        return false;
    });
    if (found)
        return true;
    if (other)
        state_.giveBack(gOther, *other);
    return false;
}

// Every word of the first clue's list that fits, each of the second's that
// fits with it, and the third's found by the hash of the letters left.
std::optional<std::vector<WordAt>> ExactFinish::cheapest()
{
    std::vector<std::size_t> openGroups;  // the group of each clue left
    for (std::size_t g = 0; g < groups_.size(); ++g)
        for (int k = 0; k < state_.remaining(g); ++k)
            openGroups.push_back(g);
    const Packed pool = pack(state_.pool());
    std::vector<std::vector<std::uint32_t>> lists(groups_.size());
    for (std::size_t g = 0; g < groups_.size(); ++g)
        if (state_.remaining(g) > 0)
            for (std::uint32_t i = 0; i < groups_[g].candidates.size(); ++i)
                if (state_.mayTake(groups_[g].candidates[i], pool, maxRare_))
                    lists[g].push_back(i);
    // The shortest list first: it bounds the work.
    std::stable_sort(openGroups.begin(), openGroups.end(),
                     [&](std::size_t a, std::size_t b) { return lists[a].size() < lists[b].size(); });
    Completion best;
    best.cost = LONG_MAX;
    Completion now;
    long work = 0;
    cheapestFrom(openGroups, 0, lists, now, best, work);
    steps_.add(work / kWordsPerStep + 1);
    steps_.report(1);
    if (best.cost == LONG_MAX)
        return std::nullopt;
    return best.words;
}

void ExactFinish::cheapestFrom(const std::vector<std::size_t>& openGroups, std::size_t at,
                               const std::vector<std::vector<std::uint32_t>>& lists, Completion& now,
                               Completion& best, long& work)
{
    const std::size_t g = openGroups[at];
    const Group& group = groups_[g];
    const bool last = at + 1 == openGroups.size();
    // A clue of the same group as the one before takes a later word, so that
    // no set of words is tried twice.
    const std::uint32_t from = at > 0 && openGroups[at - 1] == g ? now.words.back().index + 1 : 0;
    // The words of the lists clash with no word picked before the finish,
    // so only the completion's own are read for their letters; the last
    // clue's word, looked up by its letters, is asked of every pick.
    const int firstPick = state_.picks() - int(now.words.size());
    auto clash = [&](const Candidate& c) {
        return last ? state_.clashesWhole(c) : state_.clashesWholeFrom(c, firstPick);
    };
    auto tryWord = [&](std::uint32_t i) {
        const Candidate& c = group.candidates[i];
        if (now.cost + c.cost >= best.cost || (isRare(c) && state_.rare() >= maxRare_) || clash(c))
            return;
        now.words.push_back({g, i});
        now.cost += c.cost;
        state_.take(g, c);
        if (!last)
            cheapestFrom(openGroups, at + 1, lists, now, best, work);
        else if (state_.acceptable())
            best = now;
        state_.giveBack(g, c);
        now.words.pop_back();
        now.cost -= c.cost;
    };
    if (last) {
        // The last clue: the word whose letters are exactly those left.
        ++work;
        if (!group.mayHold(state_.poolHash(), state_.poolTotal()))
            return;
        forEachExactWord(group, state_.poolHash(), state_.pool(), [&](std::uint32_t i) {
            if (i >= from)
                tryWord(i);
            return false;
        });
        return;
    }
    const Packed packed = pack(state_.pool());
    for (std::uint32_t i : lists[g]) {
        if (i < from)
            continue;
        if (++work > kMostWork)
            break;
        if (fits(group.packed[i], packed))
            tryWord(i);
    }
}

} // namespace filltree
