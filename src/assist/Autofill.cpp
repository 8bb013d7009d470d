#include "Autofill.h"
#include "Answers.h"
#include "CellChoice.h"
#include "LetterPool.h"
#include "grid/Acrostic.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <random>
#include <system_error>
#include <thread>
#include <unordered_set>

namespace {

using Clock = std::chrono::steady_clock;

// Letter counts packed eight to a 64-bit word, so that "fits in the pool" is
// four subtractions.
struct Packed {
    std::uint64_t lane[4] = {0, 0, 0, 0};
};

Packed pack(const LetterCounts& counts)
{
    Packed p;
    for (std::size_t i = 0; i < 26; ++i)
        p.lane[i / 8] |= std::uint64_t(std::min<int>(counts[i], 127)) << (8 * (i % 8));
    return p;
}

// The counts of a Packed as two vectors of 16, letter l in lane l: sixteen
// bytes is what every 64-bit machine has registers for.
using Bytes = std::uint8_t __attribute__((vector_size(16)));
static_assert(std::endian::native == std::endian::little, "letter l is byte l of the packed lanes");

void bytesOf(const Packed& p, Bytes& low, Bytes& high)
{
    std::memcpy(&low, p.lane, sizeof low);
    std::memcpy(&high, p.lane + 2, sizeof high);
}

constexpr std::uint64_t kHigh = 0x8080808080808080ULL;

// Every count of w is at most the pool's (all counts below 128).
bool fits(const Packed& w, const Packed& pool)
{
    for (int i = 0; i < 4; ++i)
        if ((((pool.lane[i] | kHigh) - w.lane[i]) & kHigh) != kHigh)
            return false;
    return true;
}

// Sets of letters are hashed as sums of one random number per letter, so that
// taking a word's letters from a pool takes its hash from the pool's.
std::uint64_t splitMix(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

std::uint64_t letterHash(std::size_t letter)
{
    static const auto table = [] {
        std::array<std::uint64_t, 26> t{};
        for (std::size_t l = 0; l < 26; ++l)
            t[l] = splitMix(l + 1);
        return t;
    }();
    return table[letter];
}

std::uint64_t hashOf(const LetterCounts& counts)
{
    std::uint64_t h = 0;
    for (std::size_t l = 0; l < 26; ++l)
        h += counts[l] * letterHash(l);
    return h;
}

struct Candidate {
    std::uint32_t word;  // index into the word list
    Packed rest;         // the letters after the first
    LetterCounts restCounts;
    int restLength;
    int level;
    std::uint8_t distinct[26];  // the letters of rest, each once
    int distinctCount;
    std::uint64_t hash;  // of rest
};

Candidate makeCandidate(std::uint32_t word, const LetterCounts& rest, int level)
{
    Candidate c{word, pack(rest), rest, 0, level, {}, 0, hashOf(rest)};
    for (std::size_t l = 0; l < 26; ++l)
        if (rest[l]) {
            c.restLength += rest[l];
            c.distinct[c.distinctCount++] = std::uint8_t(l);
        }
    return c;
}

// The clues that share a first letter are interchangeable: the search fills
// groups, and the words of a group go to its clues in clue order at the end.
struct Group {
    std::vector<int> clues;
    std::vector<Candidate> candidates;
    std::vector<Packed> packed;  // candidates[i].rest
    std::vector<std::uint32_t> wordOf;        // candidates[i].word
    std::vector<std::uint8_t> restLengthOf;   // candidates[i].restLength
    // Candidates by the hash of their letters after the first, sorted, for
    // the last two clues.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> byLetters;
    // Most look-ups find nothing: a bit per hash (a few times more bits than
    // words, small enough to stay in cache) and a bit per length of rest
    // turn most of them away before the map is read.
    std::vector<std::uint64_t> hashBits;
    std::uint64_t lengths = 0;

    void add(const Candidate& c)
    {
        candidates.push_back(c);
        packed.push_back(c.rest);
        wordOf.push_back(c.word);
        restLengthOf.push_back(std::uint8_t(c.restLength));
    }

    void index()
    {
        byLetters.clear();
        for (std::uint32_t i = 0; i < candidates.size(); ++i)
            byLetters.push_back({candidates[i].hash, i});
        std::sort(byLetters.begin(), byLetters.end());
        std::size_t bits = 64;
        while (bits < 16 * candidates.size())
            bits *= 2;
        hashBits.assign(bits / 64, 0);
        for (const Candidate& c : candidates) {
            const std::uint64_t b = c.hash & (bits - 1);
            hashBits[b / 64] |= std::uint64_t(1) << (b % 64);
            lengths |= std::uint64_t(1) << c.restLength;
        }
    }
    bool mayHold(std::uint64_t hash, int restLength) const
    {
        if (restLength < 0 || restLength > 63 || !(lengths >> restLength & 1))
            return false;
        const std::uint64_t b = hash & (hashBits.size() * 64 - 1);
        return hashBits[b / 64] >> (b % 64) & 1;
    }
};


// What every search of one fill shares: the outer limit, the caller's
// control and the answer sets not to give again.
struct Limits {
    Clock::time_point start, deadline;
    FillControl* control = nullptr;
    std::vector<std::vector<std::uint32_t>> avoid;  // each sorted
};

class Search {
public:
    // The search gives up at deadline, or once foundAt names its own rank or
    // a narrower one: another search has found a fill that is as good.
    // levelWeight is what a word's level costs in the order of the branches.
    Search(std::vector<Group>& groups, const LetterCounts& pool, Clock::time_point deadline,
           const std::atomic<int>& foundAt, int rank, double levelWeight, const Limits& limits)
        : groups_(groups), deadline_(deadline), foundAt_(foundAt), rank_(rank), kLevel(levelWeight),
          limits_(limits), random_(1)
    {
        pool_ = pool;
        for (auto& g : groups_) {
            remaining_.push_back(int(g.clues.size()));
            remainingTotal_ += int(g.clues.size());
        }
        poolTotal_ = 0;
        for (int n : pool_)
            poolTotal_ += n;
        poolHash_ = hashOf(pool_);
        for (std::size_t g = 0; g < groups_.size(); ++g)
            remainingHash_ += std::uint64_t(remaining_[g]) * splitMix(1000 + g);
        picked_.resize(groups_.size());
        pickedAt_.resize(groups_.size());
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
    }

    enum class Result { Found, Exhausted, OutOfTime };

    // A depth-first search soon loses itself deep in a tree whose early
    // choices left letters no words can finish, so it runs in rounds with a
    // short step limits and shuffled near-ties; pools that failed for good
    // are remembered across the rounds.
    Result run()
    {
        for (long round = 1;; ++round) {
            roundLimit_ = steps_ + 50 * luby(round);
            limited_ = false;
            const int r = node(0);
            if (r == 1)
                return Result::Found;
            if (r < 0)
                return Result::OutOfTime;
            if (!limited_)
                return Result::Exhausted;
        }
    }
    long steps() const { return steps_; }

    // 1 1 2 1 1 2 4 1 1 2 ...: round lengths that restart often but now and
    // then search longer.
    static long luby(long i)
    {
        long k = 1;
        while ((1L << k) - 1 < i)
            ++k;
        if ((1L << k) - 1 == i)
            return 1L << (k - 1);
        return luby(i - (1L << (k - 1)) + 1);
    }
    // The words picked per group, in picking order.
    const std::vector<std::vector<std::uint32_t>>& picked() const { return picked_; }

private:
    // The pool and the open clues of this node. A failure is remembered by
    // these alone when no word picked above the node was turned away below it
    // for having been used, so that the same pool is not tried again with
    // other words behind it; otherwise the words used are part of the key, as
    // another set of them might have let the pool finish.
    std::uint64_t key() const { return poolHash_ ^ remainingHash_; }
    std::uint64_t usedKey() const { return key() ^ splitMix(usedHash_); }

    // Notes how far up the search a word turned away for having been used was
    // picked: the failures of the nodes below that pick depend on it.
    bool used(std::size_t g, std::uint32_t word)
    {
        const auto it = std::find(picked_[g].begin(), picked_[g].end(), word);
        if (it == picked_[g].end())
            return false;
        cutAt_ = std::min(cutAt_, pickedAt_[g][std::size_t(it - picked_[g].begin())]);
        return true;
    }

    int node(int depth)
    {
        const int outer = cutAt_;
        cutAt_ = INT_MAX;
        const int r = nodeBody(depth);
        cutAt_ = std::min(outer, cutAt_);
        return r;
    }

    // 1 found, 0 no fill below this node, -1 out of time, 2 cut short by the
    // round's step limit.
    int nodeBody(int depth)
    {
        ++steps_;
        if (outOfTime())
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

        const Packed pool = pack(pool_);
        auto& lists = lists_[std::size_t(depth) + 1];
        std::array<int, 26> takers{};  // candidates that can take each letter
        std::array<int, 26> absorb{};  // most of each letter the open clues can take
        long maxRest = 0;
        std::size_t tightestGroup = 0;
        std::size_t tightestCount = SIZE_MAX;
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
                if (!fits(group.packed[i], pool))
                    continue;
                // Used words stay in the list, so that the nodes below see
                // them turned away too.
                lists[g].push_back(i);
                if (used(g, group.wordOf[i]))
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
        std::vector<std::pair<std::size_t, std::uint32_t>> branches;
        if (letter < 0 || tightestCount <= std::size_t(takers[std::size_t(letter)])) {
            for (std::uint32_t i : lists[tightestGroup])
                if (!isPicked(tightestGroup, groups_[tightestGroup].candidates[i].word))
                    branches.push_back({tightestGroup, i});
        } else {
            for (std::size_t g = 0; g < groups_.size(); ++g)
                for (std::uint32_t i : lists[g])
                    if (groups_[g].candidates[i].restCounts[std::size_t(letter)]
                        && !isPicked(g, groups_[g].candidates[i].word))
                        branches.push_back({g, i});
        }
        // Common words of about the length the pool calls for, and words that
        // use letters the pool has more of than the list's words do, come first. The
        // last two clues are left short words, which are far easier to find
        // for a given set of letters than long ones.
        const double target = double(poolTotal_ - 7) / (remainingTotal_ - 2);
        double surplus[26];
        for (std::size_t l = 0; l < 26; ++l)
            surplus[l] = std::log(std::max(0.05, double(pool_[l]) / poolTotal_ / wordShare_[l]));
        std::uniform_real_distribution<double> noise(0.0, 1.0);
        std::vector<std::pair<double, std::size_t>> order;
        order.reserve(branches.size());
        for (std::size_t b = 0; b < branches.size(); ++b) {
            const Candidate& c = groups_[branches[b].first].candidates[branches[b].second];
            double rich = 0;
            for (int d = 0; d < c.distinctCount; ++d)
                rich += c.restCounts[c.distinct[d]] * surplus[c.distinct[d]];
            rich /= c.restLength;
            const double score = kLevel * c.level + kLength * std::abs(c.restLength - target) - kRich * rich
                + noise(random_);
            order.push_back({score, b});
        }
        std::sort(order.begin(), order.end());

        bool limited = false;
        for (const auto& [score, b] : order) {
            const auto [g, i] = branches[b];
            const Candidate& c = groups_[g].candidates[i];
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

    // The last one or two open clues: words that use up the pool exactly are
    // looked up by their letters.
    bool finish()
    {
        std::vector<std::size_t> open;
        for (std::size_t g = 0; g < groups_.size(); ++g)
            for (int j = 0; j < remaining_[g]; ++j)
                open.push_back(g);
        if (open.size() == 1)
            return complete(open[0], 0, nullptr, UINT32_MAX);
        const Packed pool = pack(pool_);
        const std::size_t g1 = open[0], g2 = open[1];
        for (const Candidate& c : groups_[g1].candidates) {
            if (c.restLength + 2 > poolTotal_ || !fits(c.rest, pool) || used(g1, c.word))
                continue;
            if (complete(g2, g1, &c, g1 == g2 ? c.word : UINT32_MAX))
                return true;
        }
        return false;
    }

    // The last three open clues, tried in full: every word of the narrowest
    // clue, then every word of a second, and the third looked up by letters.
    // Gives 1 found, 0 none, 2 cut short (a pool that is hard to finish is
    // better left for another round than searched to the end).
    int finishThree(const std::vector<std::vector<std::uint32_t>>& lists, std::size_t g0)
    {
        long work = 0;
        for (std::uint32_t i0 : lists[g0]) {
            if (work > kFinishWork || outOfTime()) {
                limited_ = true;
                return 2;
            }
            const Candidate& c0 = groups_[g0].candidates[i0];
            if (used(g0, c0.word))
                continue;
            take(g0, c0, -1);
            std::size_t g1 = SIZE_MAX, g2 = SIZE_MAX;
            for (std::size_t g = 0; g < groups_.size(); ++g)
                for (int j = 0; j < remaining_[g]; ++j)
                    (g1 == SIZE_MAX ? g1 : g2) = g;
            const Packed pool = pack(pool_);
            work += long(lists[g1].size());
            for (std::uint32_t i1 : lists[g1]) {
                const Candidate& c1 = groups_[g1].candidates[i1];
                if (c1.restLength + 2 > poolTotal_ || !fits(c1.rest, pool) || used(g1, c1.word))
                    continue;
                if (complete(g2, g1, &c1, g1 == g2 ? c1.word : UINT32_MAX))
                    return 1;
            }
            take(g0, c0, +1);
        }
        return 0;
    }

    // Ends the fill with a word of group g whose letters are the pool's less
    // those of other (of group gOther, when given), not avoid and not yet
    // used; both are taken. A match that completes a set to avoid is passed
    // over for the next.
    bool complete(std::size_t g, std::size_t gOther, const Candidate* other, std::uint32_t avoid)
    {
        const std::uint64_t hash = poolHash_ - (other ? other->hash : 0);
        if (!groups_[g].mayHold(hash, poolTotal_ - (other ? other->restLength : 0)))
            return false;
        const auto& byLetters = groups_[g].byLetters;
        for (auto it = std::lower_bound(byLetters.begin(), byLetters.end(), std::pair(hash, std::uint32_t(0)));
             it != byLetters.end() && it->first == hash; ++it) {
            const Candidate& c = groups_[g].candidates[it->second];
            if (c.word == avoid || used(g, c.word))
                continue;
            bool exact = true;  // a hash can meet another by chance
            for (std::size_t l = 0; l < 26 && exact; ++l)
                exact = c.restCounts[l] + (other ? other->restCounts[l] : 0) == pool_[l];
            if (!exact)
                continue;
            if (other)
                take(gOther, *other, -1);
            take(g, c, -1);
            if (acceptable())
                return true;
            take(g, c, +1);
            if (other)
                take(gOther, *other, +1);
        }
        return false;
    }

    // A step costs microseconds at least: the clock is read at every one.
    bool outOfTime() const
    {
        if (limits_.control && (steps_ & 63) == 0) {
            const auto elapsed = Clock::now() - limits_.start;
            const int now = int(std::min<long long>(999, 1000 * elapsed.count() / std::max<long long>(1, (limits_.deadline - limits_.start).count())));
            int was = limits_.control->progress.load(std::memory_order_relaxed);
            while (was < now && !limits_.control->progress.compare_exchange_weak(was, now)) {
            }
        }
        return foundAt_.load(std::memory_order_relaxed) <= rank_ || Clock::now() > deadline_
            || (limits_.control && limits_.control->cancel.load(std::memory_order_relaxed));
    }

    int fail(std::uint64_t k)
    {
        if (cutAt_ >= picks_)
            failed_.insert(k);
        else
            failedWithUsed_.insert(usedKey());
        return 0;
    }

    // The words already used were counted where they were turned away.
    bool isPicked(std::size_t g, std::uint32_t word) const
    {
        return std::find(picked_[g].begin(), picked_[g].end(), word) != picked_[g].end();
    }

    // sign -1 takes the candidate's letters from the pool, +1 gives them back.
    void take(std::size_t g, const Candidate& c, int sign)
    {
        for (std::size_t l = 0; l < 26; ++l)
            pool_[l] = std::uint8_t(pool_[l] + sign * c.restCounts[l]);
        poolTotal_ += sign * c.restLength;
        poolHash_ += std::uint64_t(std::int64_t(sign)) * c.hash;
        remainingHash_ += std::uint64_t(std::int64_t(sign)) * splitMix(1000 + g);
        remaining_[g] += sign;
        remainingTotal_ += sign;
        usedHash_ += std::uint64_t(std::int64_t(sign)) * splitMix(c.word + (std::uint64_t(1) << 40));
        if (sign < 0) {
            picked_[g].push_back(c.word);
            pickedAt_[g].push_back(picks_++);
        } else {
            picked_[g].pop_back();
            pickedAt_[g].pop_back();
            --picks_;
        }
    }

    // A complete fill that is one of the sets to avoid does not count; its
    // failure rests on every word picked.
    bool acceptable()
    {
        if (limits_.avoid.empty())
            return true;
        std::vector<std::uint32_t> all;
        for (const auto& p : picked_)
            all.insert(all.end(), p.begin(), p.end());
        std::sort(all.begin(), all.end());
        if (std::find(limits_.avoid.begin(), limits_.avoid.end(), all) == limits_.avoid.end())
            return true;
        cutAt_ = 0;
        return false;
    }

    std::vector<Group>& groups_;
    Clock::time_point deadline_;
    const std::atomic<int>& foundAt_;
    int rank_;
    double kLevel;
    const Limits& limits_;
    LetterCounts pool_{};
    int poolTotal_ = 0;
    std::vector<int> remaining_;
    int remainingTotal_ = 0;
    std::vector<std::vector<std::uint32_t>> picked_;
    std::vector<std::vector<std::vector<std::uint32_t>>> lists_;
    std::unordered_set<std::uint64_t> failed_, failedWithUsed_;
    std::uint64_t usedHash_ = 0;  // sum of one number per word used
    std::vector<std::vector<int>> pickedAt_;  // where in the picking order
    int picks_ = 0;
    int cutAt_ = INT_MAX;  // the earliest pick turned away below this node
    std::uint64_t poolHash_ = 0, remainingHash_ = 0;
    long steps_ = 0;
    long roundLimit_ = 0;
    bool limited_ = false;
    std::mt19937 random_;
    double wordShare_[26] = {};
    // Weights of the branch order (measured on the benchmark's quotations):
    // with the usual level weight of 0.1, a letter of length off the target
    // costs as much as two levels of rarity, and the letters' surplus weighs
    // most.
    static constexpr double kLength = 2.0;
    static constexpr double kRich = 10.0;
    // Most pairs of words the last three clues try before the round moves on.
    static constexpr long kFinishWork = 50000;
};

// The free letters, counted exactly (no 127 cap).
LetterCounts freeLetters(const PuzzleRecord& rec)
{
    LetterCounts pool{};
    for (int c = 1; c <= rec.columnCount; ++c)
        for (int r = 1; r <= rec.rowCount; ++r)
            if (isFreeLetterCell(rec, c, r))
                pool[std::size_t(rec.sol(c, r) - 'A')] = std::uint8_t(std::min(255, pool[std::size_t(rec.sol(c, r) - 'A')] + 1));
    return pool;
}

} // namespace

namespace {

FillSearch searchFill(const PuzzleRecord& rec, const WordList& words, const FillOptions& options);

} // namespace

FillSearch findFill(const PuzzleRecord& rec, const WordList& words, const FillOptions& options)
{
    FillSearch result = searchFill(rec, words, options);
    if (options.control)
        options.control->progress.store(1000);
    return result;
}

namespace {

FillSearch searchFill(const PuzzleRecord& rec, const WordList& words, const FillOptions& options)
{
    const std::chrono::milliseconds budget = options.budget;
    const Clock::time_point start = Clock::now();
    const Clock::time_point deadline = start + budget;
    FillSearch result;
    result.budget = budget;
    Limits limits{start, deadline, options.control, {}};

    // The clues to fill, grouped by first letter, and the words already taken.
    std::vector<Group> groups(26);
    std::unordered_set<std::string> taken;
    int open = 0;
    for (int clue : cluesWithFirstLetter(rec)) {
        const std::string text = answerText(rec, clue);
        if (!holdsOnlyFirstLetter(rec, clue)) {
            taken.insert(text);
            continue;
        }
        if (text[0] == '?') {
            result.outcome = FillSearch::Outcome::NoFill;  // a first letter blanked in the grid
            return result;
        }
        groups[std::size_t(text[0] - 'A')].clues.push_back(clue);
        ++open;
    }
    if (open == 0) {
        result.outcome = FillSearch::Outcome::NothingToFill;
        return result;
    }
    const LetterCounts pool = freeLetters(rec);
    if (std::any_of(pool.begin(), pool.end(), [](std::uint8_t n) { return n == 255; })) {
        result.outcome = FillSearch::Outcome::NoFill;  // no list has words for so many of one letter
        return result;
    }

    // Common words are tried first: the list is searched up to each of
    // these levels in turn, the widest last.
    const std::vector<int>& levels = WordList::levels();
    static const int kTiers[] = {35, 50, 60, 70, 80};
    // The words that fit the pool, read once for every level.
    std::vector<std::vector<Candidate>> fitting(26);
    for (std::size_t l = 0; l < 26; ++l) {
        if (groups[l].clues.empty())
            continue;
        const auto [first, end] = words.prefixRange(std::string(1, char('A' + l)));
        for (std::size_t i = first; i < end; ++i) {
            const WordList::Word& w = words.words()[i];
            if (w.level > kTiers[std::size(kTiers) - 1] || w.text.size() < 3)
                continue;
            const LetterCounts rest = countLetters(std::string_view(w.text).substr(1));
            bool ok = true;
            for (std::size_t k = 0; k < 26; ++k)
                ok = ok && rest[k] <= pool[k];
            if (ok && !taken.count(w.text) && !options.refused.count(w.text))
                fitting[l].push_back(makeCandidate(std::uint32_t(i), rest, w.level));
        }
    }
    // The sets to avoid as sorted word numbers, without the answers made by
    // hand; a set with a word the list lacks can never come back.
    for (const std::vector<std::string>& set : options.avoid) {
        std::vector<std::uint32_t> numbers;
        bool known = true;
        for (const std::string& w : set) {
            if (taken.count(w))
                continue;
            const auto [first, end] = words.prefixRange(w);
            known = known && first != end && words.words()[first].text == w;
            if (known)
                numbers.push_back(std::uint32_t(first));
        }
        std::sort(numbers.begin(), numbers.end());
        if (known && std::size_t(open) == numbers.size())
            limits.avoid.push_back(std::move(numbers));
    }
    // Every level is searched at once, each in a thread of its own; the
    // common levels get a thirtieth of the time, the widest all of it. The
    // fill of the narrowest level that finds one is taken, so a wider level's
    // fill waits until every narrower level has ended, and a level stops as
    // soon as a narrower one has found a fill.
    std::size_t tiers = 0;
    while (tiers < std::size(kTiers) && (tiers == 0 || kTiers[tiers - 1] < levels.back()))
        ++tiers;
    // The widest level is searched twice, the second time with the words'
    // levels weighing little in the order of the branches: some pools (one
    // whose free letters lean to F and W) can only be finished with many rare
    // words, which the common-first order reaches too late. Whichever of the
    // two fills first is taken.
    struct Plan {
        std::size_t tier;
        double levelWeight;
    };
    std::vector<Plan> plans;
    for (std::size_t t = 0; t < tiers; ++t)
        plans.push_back({t, 0.1});
    plans.push_back({tiers - 1, 0.02});
    struct Outcome {
        Search::Result result = Search::Result::OutOfTime;
        std::vector<Group> groups;
        std::vector<std::vector<std::uint32_t>> picked;
        long steps = 0;
    };
    std::vector<Outcome> outcomes(plans.size());
    std::atomic<int> foundAt{int(tiers)};
    // The slices are counted from here, so that reading the words costs none.
    const Clock::time_point ready = Clock::now();
    auto searchPlan = [&](std::size_t p) {
        const std::size_t t = plans[p].tier;
        Outcome& out = outcomes[p];
        for (std::size_t l = 0; l < 26; ++l) {
            if (groups[l].clues.empty())
                continue;
            if (foundAt.load() <= int(t))
                return;
            Group g;
            g.clues = groups[l].clues;
            for (const Candidate& c : fitting[l])
                if (c.level <= kTiers[t])
                    g.add(c);
            g.index();
            out.groups.push_back(std::move(g));
        }
        const Clock::time_point tierDeadline = t + 1 == tiers ? deadline : std::min(deadline, ready + budget / 30);
        Search search(out.groups, pool, tierDeadline, foundAt, int(t), plans[p].levelWeight, limits);
        out.result = search.run();
        out.steps = search.steps();
        // A search of the widest level that ends without a fill proves there
        // is none: every other search can stop.
        if (out.result == Search::Result::Exhausted && t + 1 == tiers)
            foundAt.store(-1);
        if (out.result == Search::Result::Found) {
            out.picked = search.picked();
            int was = foundAt.load();
            while (int(t) < was && !foundAt.compare_exchange_weak(was, int(t))) {
            }
        }
    };
    {
        // Joined on the way out too, should a search in this thread throw.
        std::vector<std::jthread> threads;
        std::vector<std::size_t> inHere;  // searches no thread could be had for
        const std::size_t machine = std::max(1u, std::thread::hardware_concurrency());
        const std::size_t allowed = options.threads > 0 ? std::size_t(options.threads) : machine;
        for (std::size_t p = 1; p < plans.size(); ++p) {
            try {
                if (p >= allowed)
                    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
                threads.emplace_back(searchPlan, p);
            } catch (const std::system_error&) {
                inHere.push_back(p);
            }
        }
        searchPlan(0);
        for (std::size_t p : inHere)
            searchPlan(p);
        for (std::jthread& th : threads)
            th.join();
    }
    for (const Outcome& o : outcomes)
        result.steps += o.steps;
    const int found = foundAt.load();
    if (found < 0) {
        result.outcome = FillSearch::Outcome::NoFill;
        return result;
    }
    for (std::size_t p = 0; p < plans.size() && found < int(tiers); ++p) {
        const Outcome& o = outcomes[p];
        if (plans[p].tier != std::size_t(found) || o.result != Search::Result::Found)
            continue;
        for (std::size_t g = 0; g < o.groups.size(); ++g)
            for (std::size_t j = 0; j < o.groups[g].clues.size(); ++j) {
                const WordList::Word& w = words.words()[o.picked[g][j]];
                result.answers.push_back({o.groups[g].clues[j], w.text});
                result.widestLevel = std::max<int>(result.widestLevel, w.level);
            }
        std::sort(result.answers.begin(), result.answers.end(),
                  [](const FillAnswer& a, const FillAnswer& b) { return a.clue < b.clue; });
        result.outcome = FillSearch::Outcome::Filled;
        return result;
    }
    result.outcome = options.control && options.control->cancel.load() ? FillSearch::Outcome::Cancelled
                                                                      : FillSearch::Outcome::TimedOut;
    return result;
}

} // namespace

FillSearch findFill(const PuzzleRecord& rec, const WordList& words, std::chrono::milliseconds budget)
{
    FillOptions options;
    options.budget = budget;
    return findFill(rec, words, options);
}

AutofillResult autofill(PuzzleRecord& rec, const WordList& words, const FillOptions& options)
{
    return applyFill(rec, findFill(rec, words, options));
}

AutofillResult autofill(PuzzleRecord& rec, const WordList& words, std::chrono::milliseconds budget)
{
    FillOptions options;
    options.budget = budget;
    return autofill(rec, words, options);
}

AutofillResult applyFill(PuzzleRecord& rec, const FillSearch& search)
{
    AutofillResult result;
    result.search = search;
    const std::chrono::milliseconds budget = search.budget;
    switch (result.search.outcome) {
    case FillSearch::Outcome::NothingToFill:
        result.message = QStringLiteral("Every clue already has more than its first letter: nothing to fill.");
        return result;
    case FillSearch::Outcome::NoFill:
        result.message = QStringLiteral("No fill exists: the free letters cannot all go into words of the list. Nothing was changed.");
        return result;
    case FillSearch::Outcome::TimedOut:
        result.message = QStringLiteral("No fill was found in %1 seconds. Nothing was changed.")
                             .arg(double(budget.count()) / 1000.0);
        return result;
    case FillSearch::Outcome::Cancelled:
        result.message = QStringLiteral("The autofill was cancelled. Nothing was changed.");
        return result;
    case FillSearch::Outcome::Filled:
        break;
    }
    // The cells are chosen on a copy, so that a fill that cannot be placed
    // leaves the record as it was.
    PuzzleRecord work = rec;
    for (const FillAnswer& a : result.search.answers)
        if (a.clue < 1 || a.clue > kMaxClues || a.word.size() < 2 || !holdsOnlyFirstLetter(rec, a.clue)
            || answerText(rec, a.clue) != a.word.substr(0, 1)) {
            result.message = QStringLiteral("The puzzle changed since the search. Nothing was changed.");
            return result;
        }
    for (const FillAnswer& a : result.search.answers) {
        const std::vector<CellPos> cells = chooseCells(work, a.clue, std::string_view(a.word).substr(1));
        if (cells.size() + 1 != a.word.size()) {
            result.placed.clear();
            result.message = QStringLiteral("The fill could not be placed in the grid. Nothing was changed.");
            return result;
        }
        for (const CellPos& p : cells) {
            const int k = assignCellToClue(work, a.clue, p.col, p.row);
            result.placed.push_back({a.clue + 100 * k, p});
        }
    }
    if (letterPoolOf(work).total != 0) {
        result.placed.clear();
        result.message = QStringLiteral("The puzzle changed since the search. Nothing was changed.");
        return result;
    }
    rec = work;
    result.message = QStringLiteral("Autofill gave %1 clues an answer.").arg(result.search.answers.size());
    return result;
}

void undoFill(PuzzleRecord& rec, const std::vector<PlacedLetter>& placed)
{
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        const std::int16_t ref = makeCellRef(it->cell.col, it->cell.row);
        if (rec.answer(it->answerIndex) == ref && rec.use(it->cell.col, it->cell.row) == it->answerIndex)
            takeBackLetter(rec, it->answerIndex % 100, it->answerIndex / 100);
    }
}
