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
// Most pairs of words the last three clues try before the round moves on.
constexpr long kFinishWork = 50000;
// Pairs of words the last three clues try that count as one step of the search.
constexpr long kPairsPerStep = 64;
// The owner of a stem held by an answer that stays: no pick of this search.
constexpr int kFixedOwner = INT_MAX;

} // namespace

Search::Search(std::vector<Group>& groups, const LetterCounts& pool, const std::vector<Candidate>& fixed,
               const Limits& limits, const Settings& settings)
    : groups_(groups), fixed_(fixed), limits_(limits), settings_(settings), random_(settings.seed)
{
    pool_ = pool;
    for (auto& g : groups_) {
        remaining_.push_back(int(g.clues.size()));
        remainingTotal_ += int(g.clues.size());
    }
    for (int n : pool_)
        poolTotal_ += n;
    poolHash_ = hashOf(pool_);
    for (std::size_t g = 0; g < groups_.size(); ++g)
        remainingHash_ += std::uint64_t(remaining_[g]) * splitMix(1000 + g);
    picked_.resize(groups_.size());
    stemOwner_.assign(limits_.stemCount, -1);
    for (const Candidate& f : fixed_)
        for (std::uint32_t s : f.stems)
            if (s < stemOwner_.size())
                stemOwner_[s] = kFixedOwner;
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
    lists_.assign(std::size_t(remainingTotal_) + 2, std::vector<std::vector<std::uint32_t>>(groups_.size()));
    for (std::size_t g = 0; g < groups_.size(); ++g)
        for (std::uint32_t i = 0; i < groups_[g].candidates.size(); ++i)
            lists_[0][g].push_back(i);
    cutAt_ = INT_MAX;
    bounded_ = settings_.costBound != LONG_MAX;
}

// A depth-first search soon loses itself deep in a tree whose early choices
// left letters no words can finish, so it runs in rounds with short step
// limits and shuffled near-ties; pools that failed for good are remembered
// across the rounds.
Search::Result Search::run()
{
    for (long round = 1;; ++round) {
        roundLimit_ = steps_ + 50 * luby(round);
        limited_ = false;
        const int r = node(0);
        if (r == 1)
            return Result::Found;
        if (r < 0)
            return outOfSteps_ ? Result::OutOfSteps : Result::Stopped;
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
    return key() ^ splitMix(usedHash_);
}

// A word whose stem an answer already has; notes how far up the search that
// answer was picked, as the failures of the nodes below depend on it.
bool Search::clashesFound(const Candidate& c)
{
    bool clash = false;
    for (std::uint32_t s : c.stems)
        if (s < stemOwner_.size() && stemOwner_[s] >= 0) {
            if (stemOwner_[s] != kFixedOwner)
                cutAt_ = std::min(cutAt_, stemOwner_[s]);
            clash = true;
        }
    if (c.stems[0] == WordList::kNoStem) {
        // A list without stems: the same word twice is what clashes.
        for (std::size_t p = 0; p < pickedWords_.size(); ++p)
            if (pickedWords_[p]->word == c.word) {
                cutAt_ = std::min(cutAt_, int(p));
                clash = true;
            }
        for (const Candidate& f : fixed_)
            clash = clash || f.word == c.word;
    }
    return clash;
}

// The stems, and then whether the word holds an answer whole or is held by
// one: too slow to ask of every word in the busiest loop, so asked when a
// word is picked.
bool Search::clashesWhole(const Candidate& c)
{
    return clashes(c) || holdsOrHeld(c);
}

bool Search::holdsOrHeld(const Candidate& c)
{
    for (std::size_t p = 0; p < pickedWords_.size(); ++p)
        if (contains(*pickedWords_[p]->text, *c.text)) {
            cutAt_ = std::min(cutAt_, int(p));
            return true;
        }
    for (const Candidate& f : fixed_)
        if (contains(*f.text, *c.text))
            return true;
    return false;
}

int Search::node(int depth)
{
    const int outer = cutAt_;
    cutAt_ = INT_MAX;
    const int r = nodeBody(depth);
    cutAt_ = std::min(outer, cutAt_);
    return r;
}

// 1 found, 0 no fill below this node, -1 stopped or out of steps, 2 cut
// short by the round's step limit.
int Search::nodeBody(int depth)
{
    ++steps_;
    if (stopped())
        return -1;
    if (remainingTotal_ == 0)
        return poolTotal_ == 0 && acceptable() ? 1 : 0;
    if (poolTotal_ < 2 * remainingTotal_)
        return 0;
    const std::uint64_t k = key();
    if (failed_.count(k))
        return 0;
    if (failedWithUsed_.count(usedKey())) {
        cutAt_ = 0;  // which of the words it rests on is not known
        return 0;
    }
    if (remainingTotal_ <= 2)
        return finish() ? 1 : fail(k);

    // The top of the search is the same node in every round: its lists and
    // branches are made once.
    std::vector<std::pair<std::size_t, std::uint32_t>> ownBranches;
    std::vector<double> ownBase;
    if (depth != 0 || !rootReady_) {
        const int r = branchesOf(depth, k, ownBranches, ownBase);
        if (r != kBranching)
            return r;
        if (depth == 0) {
            rootBranches_ = std::move(ownBranches);
            rootBase_ = std::move(ownBase);
            rootReady_ = true;
        }
    } else if (steps_ > roundLimit_) {
        limited_ = true;
        return 2;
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
        if (tooDear(c) || holdsOrHeld(c))
            continue;
        take(g, c, -1);
        const int r = node(depth + 1);
        if (r == 1)
            return 1;
        take(g, c, +1);
        if (r < 0)
            return -1;
        if (r == 2) {
            limited = true;
            break;
        }
    }
    // A subtree cut short by the step limit has not failed for good.
    return limited ? 2 : fail(k);
}

// Makes the lists of the node below and the node's branches, each with its
// score before the draw that breaks near-ties; gives kBranching, or what the
// node gives when it ends here.
int Search::branchesOf(int depth, std::uint64_t k, std::vector<std::pair<std::size_t, std::uint32_t>>& branches,
                       std::vector<double>& base)
{
    const Packed pool = pack(pool_);
    auto& lists = lists_[std::size_t(depth) + 1];
    std::array<int, 26> takers{};  // candidates that can take each letter
    std::array<int, 26> absorb{};  // most of each letter the open clues can take
    long maxRest = 0;
    std::size_t tightestGroup = 0;
    std::size_t tightestCount = SIZE_MAX;
    // Once the fill holds as many rare words as it may, the rare words left
    // can take no letter.
    const bool rareBarred = rare_ >= settings_.maxRare;
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        lists[g].clear();
        if (remaining_[g] == 0)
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
            if (clashes(group.stemsOf[i][0], group.stemsOf[i][1]) && clashesFound(group.candidates[i]))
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
            absorb[l] += most[l / 16][l % 16] * remaining_[g];
        }
        if (fresh < std::size_t(remaining_[g]))
            return fail(k);
        maxRest += long(longest) * remaining_[g];
        if (fresh < tightestCount) {
            tightestCount = fresh;
            tightestGroup = g;
        }
    }
    if (maxRest < poolTotal_)
        return fail(k);
    if (remainingTotal_ == 3) {
        const int r = finishThree(lists, tightestGroup);
        return r == 0 ? fail(k) : r;
    }
    if (steps_ > roundLimit_) {
        limited_ = true;
        return 2;
    }
    int letter = -1;
    for (std::size_t l = 0; l < 26; ++l) {
        if (pool_[l] == 0)
            continue;
        if (absorb[l] < pool_[l])
            return fail(k);
        if (letter < 0 || takers[l] < takers[std::size_t(letter)])
            letter = int(l);
    }

    // Branch on the letter that the fewest words can take, or on the clue
    // with the fewest words when that is narrower.
    if (letter < 0 || tightestCount <= std::size_t(takers[std::size_t(letter)])) {
        for (std::uint32_t i : lists[tightestGroup])
            if (!clashes(groups_[tightestGroup].candidates[i]))
                branches.push_back({tightestGroup, i});
    } else {
        const std::size_t lane = std::size_t(letter) / 8, shift = 8 * (std::size_t(letter) % 8);
        for (std::size_t g = 0; g < groups_.size(); ++g)
            for (std::uint32_t i : lists[g])
                if ((groups_[g].packed[i].lane[lane] >> shift & 0xFF) && !clashes(groups_[g].candidates[i]))
                    branches.push_back({g, i});
    }
    // Common words of about the length the pool calls for, and words that
    // use letters the pool has more of than the list's words do, come first.
    // The last two clues are left short words, which are far easier to find
    // for a given set of letters than long ones.
    const double target = double(poolTotal_ - 7) / (remainingTotal_ - 2);
    double surplus[26];
    for (std::size_t l = 0; l < 26; ++l)
        surplus[l] = std::log(std::max(0.05, double(pool_[l]) / poolTotal_ / wordShare_[l]));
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
    return kBranching;
}

// The last one or two open clues: words that use up the pool exactly are
// looked up by their letters.
bool Search::finish()
{
    std::vector<std::size_t> open;
    for (std::size_t g = 0; g < groups_.size(); ++g)
        for (int j = 0; j < remaining_[g]; ++j)
            open.push_back(g);
    if (open.size() == 1)
        return complete(open[0], 0, nullptr);
    const Packed pool = pack(pool_);
    const std::size_t g1 = open[0], g2 = open[1];
    for (const Candidate& c : groups_[g1].candidates) {
        if (c.restLength + 2 > poolTotal_ || tooDear(c) || !fits(c.rest, pool) || clashes(c))
            continue;
        if (complete(g2, g1, &c))
            return true;
    }
    return false;
}

// The last three open clues, tried in full: every word of the narrowest
// clue, then every word of a second, and the third looked up by letters.
// Gives 1 found, 0 none, 2 cut short (a pool that is hard to finish is
// better left for another round than searched to the end), -1 stopped.
int Search::finishThree(const std::vector<std::vector<std::uint32_t>>& lists, std::size_t g0)
{
    long work = 0;
    for (std::uint32_t i0 : lists[g0]) {
        if (stopped())
            return -1;
        // At the top of the search another round would try the same words
        // in the same order again: nothing is gained by cutting it short.
        if (work > kFinishWork && picks_ > 0) {
            limited_ = true;
            return 2;
        }
        const Candidate& c0 = groups_[g0].candidates[i0];
        if (tooDear(c0) || clashesWhole(c0))
            continue;
        take(g0, c0, -1);
        std::size_t g1 = SIZE_MAX, g2 = SIZE_MAX;
        for (std::size_t g = 0; g < groups_.size(); ++g)
            for (int j = 0; j < remaining_[g]; ++j)
                (g1 == SIZE_MAX ? g1 : g2) = g;
        const Packed pool = pack(pool_);
        work += long(lists[g1].size());
        // A pass over the second clue's words counts as steps too, so that
        // the steps measure the work done.
        steps_ += long(lists[g1].size()) / kPairsPerStep;
        const Group& second = groups_[g1];
        for (std::uint32_t i1 : lists[g1]) {
            if (!fits(second.packed[i1], pool) || second.restLengthOf[i1] + 2 > poolTotal_)
                continue;
            const Candidate& c1 = second.candidates[i1];
            if (tooDear(c1) || clashes(c1))
                continue;
            if (complete(g2, g1, &c1))
                return 1;
        }
        take(g0, c0, +1);
    }
    return 0;
}

// Ends the fill with a word of group g whose letters are the pool's less
// those of other (of group gOther, when given), clashing with no answer; both
// are taken. A match that completes a set to avoid is passed over for the next.
bool Search::complete(std::size_t g, std::size_t gOther, const Candidate* other)
{
    const std::uint64_t hash = poolHash_ - (other ? other->hash : 0);
    if (!groups_[g].mayHold(hash, poolTotal_ - (other ? other->restLength : 0)))
        return false;
    // Other's stems were asked about before; whether it holds an answer is
    // asked only now, as few words get this far.
    if (other && holdsOrHeld(*other))
        return false;
    if (other)
        take(gOther, *other, -1);
    const auto& byLetters = groups_[g].byLetters;
    for (auto it = std::lower_bound(byLetters.begin(), byLetters.end(), std::pair(hash, std::uint32_t(0)));
         it != byLetters.end() && it->first == hash; ++it) {
        const Candidate& c = groups_[g].candidates[it->second];
        bool exact = true;  // a hash can meet another by chance
        for (std::size_t l = 0; l < 26 && exact; ++l)
            exact = c.restCounts[l] == pool_[l];
        if (!exact || tooDear(c) || clashesWhole(c))
            continue;
        take(g, c, -1);
        if (acceptable())
            return true;
        take(g, c, +1);
    }
    if (other)
        take(gOther, *other, +1);
    return false;
}

// A complete fill that is one of the sets to avoid does not count; its
// failure rests on every word picked.
bool Search::acceptable()
{
    if (limits_.avoid.empty())
        return true;
    std::vector<std::uint32_t> all;
    for (const Candidate& f : fixed_)
        all.push_back(f.word);
    for (const Candidate* c : pickedWords_)
        all.push_back(c->word);
    std::sort(all.begin(), all.end());
    if (std::find(limits_.avoid.begin(), limits_.avoid.end(), all) == limits_.avoid.end())
        return true;
    cutAt_ = 0;
    return false;
}

// Cancelled, past the outer limit, a narrower search has found a fill, or
// this search's own steps are spent. The clock is read at every step: a step
// costs microseconds at least.
bool Search::stopped()
{
    if (steps_ - lastCounted_ >= 64) {
        limits_.stepsDone.fetch_add(steps_ - lastCounted_, std::memory_order_relaxed);
        lastCounted_ = steps_;
        limits_.showProgress();
    }
    if (steps_ > settings_.stepLimit) {
        outOfSteps_ = true;
        return true;
    }
    return settings_.othersStop(limits_);
}

bool Search::Settings::othersStop(const Limits& limits) const
{
    return (foundAt && foundAt->load(std::memory_order_relaxed) <= rank) || Clock::now() > limits.deadline
        || (limits.control && limits.control->cancel.load(std::memory_order_relaxed));
}

int Search::fail(std::uint64_t k)
{
    if (cutAt_ >= picks_)
        failed_.insert(k);
    else
        failedWithUsed_.insert(usedKey());
    return 0;
}

// Never lowers the figure and never reaches 1000, which the end of the
// search sets: threads and phases may each ask for less than is shown.
void Limits::showProgress() const
{
    if (!control)
        return;
    const long planned = std::max(1L, stepsPlanned);
    const long done = std::min(planned, stepsDone.load(std::memory_order_relaxed));
    const int bySteps = progressFrom + int(long(progressTo - progressFrom) * done / planned);
    const auto total = std::max<Clock::rep>(1, (deadline - start).count());
    const int byTime = int(std::min<Clock::rep>(990, 1000 * (Clock::now() - start).count() / total));
    const int now = std::min(990, std::max(bySteps, byTime));
    int was = control->progress.load(std::memory_order_relaxed);
    while (was < now && !control->progress.compare_exchange_weak(was, now)) {
    }
}

// sign -1 takes the candidate's letters from the pool, +1 gives them back.
void Search::take(std::size_t g, const Candidate& c, int sign)
{
    for (std::size_t l = 0; l < 26; ++l)
        pool_[l] = std::uint8_t(pool_[l] + sign * c.restCounts[l]);
    poolTotal_ += sign * c.restLength;
    poolHash_ += std::uint64_t(std::int64_t(sign)) * c.hash;
    remainingHash_ += std::uint64_t(std::int64_t(sign)) * splitMix(1000 + g);
    remaining_[g] += sign;
    remainingTotal_ += sign;
    usedHash_ += std::uint64_t(std::int64_t(sign)) * splitMix(c.word + (std::uint64_t(1) << 40));
    cost_ -= sign * c.cost;
    rare_ -= sign * int(isRare(c));
    if (sign < 0) {
        for (std::uint32_t s : c.stems)
            if (s < stemOwner_.size())
                stemOwner_[s] = picks_;
        picked_[g].push_back(c.word);
        pickedWords_.push_back(&c);
        ++picks_;
    } else {
        for (std::uint32_t s : c.stems)
            if (s < stemOwner_.size())
                stemOwner_[s] = -1;
        picked_[g].pop_back();
        pickedWords_.pop_back();
        --picks_;
    }
}

} // namespace filltree
