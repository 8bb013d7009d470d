#include "FillTree.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstring>

namespace filltree {

namespace {

// The counts of a Packed as two vectors of 16, letter l in lane l: sixteen
// bytes is what every 64-bit machine has registers for.
using Bytes = std::uint8_t __attribute__((vector_size(16)));
static_assert(std::endian::native == std::endian::little, "letter l is byte l of the packed lanes");

void bytesOf(const Packed& p, Bytes& low, Bytes& high)
{
    std::memcpy(&low, p.lane, sizeof low);
    std::memcpy(&high, p.lane + 2, sizeof high);
}

// 1 1 2 1 1 2 4 1 1 2 ...: round lengths that restart often but now and
// then search longer.
long luby(long i)
{
    long k = 1;
    while ((1L << k) - 1 < i)
        ++k;
    if ((1L << k) - 1 == i)
        return 1L << (k - 1);
    return luby(i - (1L << (k - 1)) + 1);
}

// A word WordNet does not know weighs in the branch order as ten levels more.
constexpr int kUnknownLevels = 10;

} // namespace

Search::Search(std::vector<Group>& groups, const LetterCounts& pool, const std::vector<Candidate>& fixed,
               const Limits& limits, const Settings& settings)
    : groups_(groups), settings_(settings), state_(groups, pool, fixed, limits), steps_(limits, settings_),
      finish_(groups, state_, steps_, settings_.costBound, settings_.maxRare), random_(settings.seed)
{
    // The letters of the words themselves, against which a pool's surplus is judged.
    double all = 0;
    for (const auto& g : groups_)
        for (const Candidate& c : g.candidates)
            for (std::size_t l = 0; l < 26; ++l) {
                wordShare_[l] += c.restCounts[l];
                all += c.restCounts[l];
            }
    for (double& share : wordShare_)
        share = std::max(share / std::max(all, 1.0), 1e-4);
    // One list of fitting candidates per group and depth.
    lists_.assign(std::size_t(state_.remainingTotal()) + 2, std::vector<std::vector<std::uint32_t>>(groups_.size()));
    for (std::size_t g = 0; g < groups_.size(); ++g)
        for (std::uint32_t i = 0; i < groups_[g].candidates.size(); ++i)
            lists_[0][g].push_back(i);
    bounded_ = settings_.costBound != LONG_MAX;
}

// A depth-first search soon loses itself deep in a tree whose early choices
// left letters no words can finish, so it runs in rounds with short step
// limits and shuffled near-ties; pools that failed for good are remembered
// across the rounds.
Search::Result Search::run()
{
    for (long round = 1;; ++round) {
        roundLimit_ = steps_.count() + 50 * luby(round);
        limited_ = false;
        const Node r = node(0);
        if (r == Node::Found)
            return Result::Found;
        if (r == Node::Stopped)
            return steps_.stoppedResult();
        if (!limited_)
            return Result::Exhausted;
    }
}

// The pool and the open clues of a node. A failure is remembered by these
// alone when no word picked above the node was turned away below it (for its
// stem or its letters), so that the same pool is not tried again with other
// words behind it; otherwise the words used are part of the key, as another
// set of them might have let the pool finish.
std::uint64_t Search::usedKey() const
{
    return key() ^ splitMix(state_.usedHash());
}

// The earliest pick a clash turned a word away for is noted per node, and
// passed up: the nodes above depend on it too.
Search::Node Search::node(int depth)
{
    const int outer = state_.cutAt();
    state_.setCutAt(INT_MAX);
    const Node r = nodeBody(depth);
    state_.setCutAt(std::min(outer, state_.cutAt()));
    return r;
}

Search::Node Search::nodeBody(int depth)
{
    steps_.add(1);
    if (steps_.stopped())
        return Node::Stopped;
    if (state_.remainingTotal() == 0)
        return state_.poolTotal() == 0 && state_.acceptable() ? Node::Found : Node::Failed;
    if (state_.poolTotal() < 2 * state_.remainingTotal())
        return Node::Failed;
    const std::uint64_t k = key();
    if (failed_.count(k))
        return Node::Failed;
    if (failedWithUsed_.count(usedKey())) {
        state_.setCutAt(0);  // which of the words it rests on is not known
        return Node::Failed;
    }
    if (state_.remainingTotal() <= 2)
        return finish_.firstOfLastTwo() ? Node::Found : fail(k);

    // The top of the search is the same node in every round: its lists and
    // branches are made once.
    std::vector<std::pair<std::size_t, std::uint32_t>> ownBranches;
    std::vector<double> ownBase;
    if (depth != 0 || !rootReady_) {
        const Node r = branchesOf(depth, k, ownBranches, ownBase);
        if (r != Node::Branches)
            return r;
        if (depth == 0) {
            rootBranches_ = std::move(ownBranches);
            rootBase_ = std::move(ownBase);
            rootReady_ = true;
        }
    } else if (steps_.count() > roundLimit_) {
        limited_ = true;
        return Node::CutShort;
    }
    const auto& branches = depth == 0 ? rootBranches_ : ownBranches;
    const auto& base = depth == 0 ? rootBase_ : ownBase;
    std::uniform_real_distribution<double> noise(0.0, 1.0);
    std::vector<std::pair<double, std::size_t>> order;
    order.reserve(branches.size());
    for (std::size_t b = 0; b < branches.size(); ++b)
        order.push_back({base[b] + noise(random_), b});
    std::sort(order.begin(), order.end());

    bool limited = false;
    for (const auto& [score, b] : order) {
        const auto [g, i] = branches[b];
        const Candidate& c = groups_[g].candidates[i];
        if (tooDear(c) || state_.holdsOrHeld(c))
            continue;
        state_.take(g, c);
        const Node r = node(depth + 1);
        if (r == Node::Found)
            return Node::Found;
        state_.giveBack(g, c);
        if (r == Node::Stopped)
            return Node::Stopped;
        if (r == Node::CutShort) {
            limited = true;
            break;
        }
    }
    // A subtree cut short by the step limit has not failed for good.
    return limited ? Node::CutShort : fail(k);
}

// Makes the lists of the node below and the node's branches, each with its
// score before the draw that breaks near-ties; gives Branches, or how the
// node ends when it ends here.
Search::Node Search::branchesOf(int depth, std::uint64_t k, std::vector<std::pair<std::size_t, std::uint32_t>>& branches,
                       std::vector<double>& base)
{
    const Packed pool = pack(state_.pool());
    auto& lists = lists_[std::size_t(depth) + 1];
    std::array<int, 26> takers{};  // candidates that can take each letter
    std::array<int, 26> absorb{};  // most of each letter the open clues can take
    long maxRest = 0;
    std::size_t tightestGroup = 0;
    std::size_t tightestCount = SIZE_MAX;
    // Once the fill holds as many rare words as it may, the rare words left
    // can take no letter.
    const bool rareBarred = state_.rare() >= settings_.maxRare;
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        lists[g].clear();
        if (state_.remaining(g) == 0)
            continue;
        // This loop is the search's busiest: it reads only the packed
        // letters, words and lengths, each kept in an array of its own,
        // and counts all 26 letters of a word at once.
        const Group& group = groups_[g];
        Bytes most[2] = {}, takersSoFar[2] = {};
        int pending = 0;
        int longest = 0;
        std::size_t fresh = 0;
        for (std::uint32_t i : lists_[std::size_t(depth)][g]) {
            // A rare word barred here is barred below too: the failures
            // remembered below count the rare words they hold.
            if (!fits(group.packed[i], pool) || (rareBarred && group.rareOf[i]))
                continue;
            // Words that clash stay in the list, so that the nodes below
            // see them turned away too.
            lists[g].push_back(i);
            if (state_.stemsMayClash(group.stemsOf[i][0], group.stemsOf[i][1])
                && state_.clashesFound(group.candidates[i]))
                continue;
            ++fresh;
            longest = std::max<int>(longest, group.restLengthOf[i]);
            Bytes w[2];
            bytesOf(group.packed[i], w[0], w[1]);
            for (int h = 0; h < 2; ++h) {
                most[h] = w[h] > most[h] ? w[h] : most[h];
                takersSoFar[h] -= Bytes(w[h] != 0);  // a true lane is all ones: -1
            }
            if (++pending == 255) {
                for (std::size_t l = 0; l < 26; ++l)
                    takers[l] += takersSoFar[l / 16][l % 16];
                takersSoFar[0] = takersSoFar[1] = Bytes{};
                pending = 0;
            }
        }
        for (std::size_t l = 0; l < 26; ++l) {
            takers[l] += takersSoFar[l / 16][l % 16];
            absorb[l] += most[l / 16][l % 16] * state_.remaining(g);
        }
        if (fresh < std::size_t(state_.remaining(g)))
            return fail(k);
        maxRest += long(longest) * state_.remaining(g);
        if (fresh < tightestCount) {
            tightestCount = fresh;
            tightestGroup = g;
        }
    }
    if (maxRest < state_.poolTotal())
        return fail(k);
    if (state_.remainingTotal() == 3) {
        switch (finish_.firstOfLastThree(lists, tightestGroup)) {
        case FinishResult::Found: return Node::Found;
        case FinishResult::None: return fail(k);
        case FinishResult::CutShort: limited_ = true; return Node::CutShort;
        case FinishResult::Stopped: return Node::Stopped;
        }
    }
    if (steps_.count() > roundLimit_) {
        limited_ = true;
        return Node::CutShort;
    }
    int letter = -1;
    const LetterCounts& poolCounts = state_.pool();
    for (std::size_t l = 0; l < 26; ++l) {
        if (poolCounts[l] == 0)
            continue;
        if (absorb[l] < poolCounts[l])
            return fail(k);
        if (letter < 0 || takers[l] < takers[std::size_t(letter)])
            letter = int(l);
    }

    // Branch on the letter that the fewest words can take, or on the clue
    // with the fewest words when that is narrower.
    if (letter < 0 || tightestCount <= std::size_t(takers[std::size_t(letter)])) {
        for (std::uint32_t i : lists[tightestGroup])
            if (!state_.clashes(groups_[tightestGroup].candidates[i]))
                branches.push_back({tightestGroup, i});
    } else {
        const std::size_t lane = std::size_t(letter) / 8, shift = 8 * (std::size_t(letter) % 8);
        for (std::size_t g = 0; g < groups_.size(); ++g)
            for (std::uint32_t i : lists[g])
                if ((groups_[g].packed[i].lane[lane] >> shift & 0xFF) && !state_.clashes(groups_[g].candidates[i]))
                    branches.push_back({g, i});
    }
    // Common words of about the length the pool calls for, and words that
    // use letters the pool has more of than the list's words do, come first.
    // The last two clues are left short words, which are far easier to find
    // for a given set of letters than long ones.
    const int poolTotal = state_.poolTotal();
    const double target = double(poolTotal - 7) / (state_.remainingTotal() - 2);
    double surplus[26];
    for (std::size_t l = 0; l < 26; ++l)
        surplus[l] = std::log(std::max(0.05, double(poolCounts[l]) / poolTotal / wordShare_[l]));
    base.reserve(branches.size());
    for (const auto& [g, i] : branches) {
        const Candidate& c = groups_[g].candidates[i];
        double rich = 0;
        for (std::size_t l = 0; l < 26; ++l)
            rich += c.restCounts[l] * surplus[l];
        rich /= c.restLength;
        const double level = c.level + (c.known ? 0 : kUnknownLevels);
        base.push_back(settings_.levelWeight * level + settings_.lengthWeight * std::abs(c.restLength - target)
                       - settings_.richWeight * rich);
    }
    return Node::Branches;
}

Search::Node Search::fail(std::uint64_t k)
{
    if (state_.cutAt() >= state_.picks())
        failed_.insert(k);
    else
        failedWithUsed_.insert(usedKey());
    return Node::Failed;
}

} // namespace filltree
