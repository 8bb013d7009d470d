#include "GuidedFill.h"
#include "Relaxation.h"

#include <algorithm>
#include <climits>

namespace filltree {

namespace {

// Clues left to the exact finish: with three, every pair of words for the
// first two is tried and the third looked up by its letters.
constexpr int kLeftToFinish = 3;
// A relaxation that takes more pivots than this counts as failed.
constexpr long kPivotsPerSolve = 3000;
// Words the finish tries at most, and how many of them count as a step.
constexpr long kMostWork = 1000000;
constexpr long kWordsPerStep = 64;
// Failures a dive may back out of before the next dive starts afresh.
constexpr int kBacktracks = 1;
// Each dive adds to every word's cost a draw of up to this much, so that
// dives fix other words of near-equal cost: more than a word of level 55
// costs, less than one of level 60.
constexpr double kNoise = 30.0;

// A draw in [0, 1) for a word and a dive, the same on every machine.
double noise(std::uint32_t word, std::uint64_t seed)
{
    std::uint64_t x = (std::uint64_t(word) << 32 ^ seed) + 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    x ^= x >> 31;
    return double(x >> 11) / double(1ULL << 53);
}

} // namespace

GuidedFill::GuidedFill(std::vector<Group>& groups, const LetterCounts& pool, const Limits& limits,
                       const Search::Settings& settings)
    : groups_(groups), pool_(pool), limits_(limits), settings_(settings)
{
    for (const Group& g : groups_)
        remaining_.push_back(int(g.clues.size()));
    picked_.resize(groups_.size());
}

// Dives, each with its own draw: depth-first over the words fixed, each
// level keeping the words turned away at it, which the next relaxation there
// leaves out. A dive that fails more than kBacktracks times gives way to the
// next: deep in a dive, backing out of one word seldom mends what the words
// above it left.
Search::Result GuidedFill::run()
{
    for (dive_ = 0;; ++dive_) {
        std::vector<std::vector<Fix>> banned(1);
        int failures = 0;
        hintWords_ = rootHint_;
        for (;;) {
            if (stopped())
                return outOfSteps_ ? Search::Result::OutOfSteps : Search::Result::Stopped;
            int left = 0;
            for (int n : remaining_)
                left += n;
            const Step step = left <= kLeftToFinish ? finish() : fixNext(banned.back());
            if (step == Step::Found)
                return Search::Result::Found;
            if (step == Step::Stopped)
                return outOfSteps_ ? Search::Result::OutOfSteps : Search::Result::Stopped;
            if (step == Step::Fixed) {
                banned.emplace_back();
                continue;
            }
            // Failed: the last word fixed goes back and is turned away where
            // it was fixed. Trying every word proves nothing of other
            // searches: the relaxation leaves the stems to the words fixed.
            if (fixed_.empty())
                return Search::Result::OutOfSteps;
            if (++failures > kBacktracks)
                break;
            const Fix last = fixed_.back();
            take(last, +1);
            banned.pop_back();
            banned.back().push_back(last);
        }
        while (!fixed_.empty())
            take(fixed_.back(), +1);
    }
}

// The relaxation of what is left, and the word its optimum holds most fixed.
GuidedFill::Step GuidedFill::fixNext(const std::vector<Fix>& banned)
{
    // Rows: a first letter's clues left, then each letter the pool holds.
    std::vector<int> groupRow(groups_.size(), -1);
    std::array<int, 26> letterRow{};
    std::vector<double> rhs;
    for (std::size_t g = 0; g < groups_.size(); ++g)
        if (remaining_[g] > 0) {
            groupRow[g] = int(rhs.size());
            rhs.push_back(remaining_[g]);
        }
    for (std::size_t l = 0; l < 26; ++l) {
        letterRow[l] = pool_[l] > 0 ? int(rhs.size()) : -1;
        if (pool_[l] > 0)
            rhs.push_back(pool_[l]);
    }
    Relaxation lp(std::move(rhs));
    std::vector<Fix> columns;
    std::vector<std::size_t> hint;
    const Packed pool = pack(pool_);
    std::vector<std::pair<int, int>> entries;
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        if (groupRow[g] < 0)
            continue;
        const Group& group = groups_[g];
        for (std::uint32_t i = 0; i < group.candidates.size(); ++i) {
            const Candidate& c = group.candidates[i];
            if (isRare(c) || !mayUse(c, pool) || std::find(banned.begin(), banned.end(), Fix{g, i}) != banned.end())
                continue;
            if (std::find(hintWords_.begin(), hintWords_.end(), Fix{g, i}) != hintWords_.end())
                hint.push_back(columns.size());
            entries.clear();
            entries.push_back({groupRow[g], 1});
            for (std::size_t l = 0; l < 26; ++l)
                if (c.restCounts[l])
                    entries.push_back({letterRow[l], c.restCounts[l]});
            lp.addColumn(c.cost + kNoise * noise(c.word, std::uint64_t(settings_.seed) * 7919 + std::uint64_t(dive_)), entries);
            columns.push_back({g, i});
        }
    }
    const Relaxation::Status status = lp.solve(kPivotsPerSolve, hint);
    if (status == Relaxation::Status::Optimal) {
        hintWords_.clear();
        for (std::size_t k : lp.basicColumns())
            hintWords_.push_back(columns[k]);
        if (fixed_.empty())
            rootHint_ = hintWords_;
    }
    count(lp.pivots() + 1);
    if (status != Relaxation::Status::Optimal)
        return Step::Failed;
    // The word the optimum holds most; on a tie the first, so that the
    // order of the list decides, never chance.
    std::size_t best = columns.size();
    double most = 1e-6;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const double v = lp.value(k);
        if (v > most + 1e-9) {
            most = v;
            best = k;
        }
    }
    if (best == columns.size())
        return Step::Failed;
    take(columns[best], -1);
    return Step::Fixed;
}

// The last clues, every way: each word of the first clue's list that fits,
// each of the second's that fits with it, and the third's found by the
// hash of the letters left. The least dear completion is taken.
GuidedFill::Step GuidedFill::finish()
{
    std::vector<std::size_t> openGroups;  // the group of each clue left
    for (std::size_t g = 0; g < groups_.size(); ++g)
        for (int k = 0; k < remaining_[g]; ++k)
            openGroups.push_back(g);
    const Packed pool = pack(pool_);
    std::vector<std::vector<std::uint32_t>> lists(groups_.size());
    for (std::size_t g = 0; g < groups_.size(); ++g)
        if (remaining_[g] > 0)
            for (std::uint32_t i = 0; i < groups_[g].candidates.size(); ++i)
                if (mayUse(groups_[g].candidates[i], pool))
                    lists[g].push_back(i);
    // The shortest list first: it bounds the work.
    std::stable_sort(openGroups.begin(), openGroups.end(),
                     [&](std::size_t a, std::size_t b) { return lists[a].size() < lists[b].size(); });
    Completion best;
    best.cost = LONG_MAX;
    Completion now;
    long work = 0;
    complete(openGroups, 0, lists, pool_, now, best, work);
    count(work / kWordsPerStep + 1);
    if (best.cost == LONG_MAX)
        return Step::Failed;
    for (std::size_t g = 0; g < groups_.size(); ++g)
        picked_[g].clear();
    for (const Fix& f : fixed_)
        picked_[f.group].push_back(groups_[f.group].candidates[f.index].word);
    for (const Fix& f : best.words)
        picked_[f.group].push_back(groups_[f.group].candidates[f.index].word);
    return Step::Found;
}

void GuidedFill::complete(const std::vector<std::size_t>& openGroups, std::size_t at,
                          const std::vector<std::vector<std::uint32_t>>& lists, const LetterCounts& pool,
                          Completion& now, Completion& best, long& work)
{
    const std::size_t g = openGroups[at];
    const Group& group = groups_[g];
    // A clue of the same group as the one before takes a later word, so that
    // no set of words is tried twice.
    const std::uint32_t from = at > 0 && openGroups[at - 1] == g ? now.words.back().index + 1 : 0;
    auto tryWord = [&](std::uint32_t i) {
        const Candidate& c = group.candidates[i];
        if (now.cost + c.cost >= best.cost || (isRare(c) && rare_ + now.rare >= settings_.maxRare))
            return;
        for (const Fix& f : now.words)
            if (clash(c, groups_[f.group].candidates[f.index]))
                return;
        now.words.push_back({g, i});
        now.cost += c.cost;
        now.rare += int(isRare(c));
        if (at + 1 == openGroups.size()) {
            if (acceptable(now))
                best = now;
        } else {
            LetterCounts rest = pool;
            for (std::size_t l = 0; l < 26; ++l)
                rest[l] = std::uint8_t(rest[l] - c.restCounts[l]);
            complete(openGroups, at + 1, lists, rest, now, best, work);
        }
        now.words.pop_back();
        now.cost -= c.cost;
        now.rare -= int(isRare(c));
    };
    if (at + 1 == openGroups.size()) {
        // The last clue: the word whose letters are exactly those left.
        int length = 0;
        for (std::uint8_t n : pool)
            length += n;
        const std::uint64_t hash = hashOf(pool);
        ++work;
        if (!group.mayHold(hash, length))
            return;
        for (auto it = std::lower_bound(group.byLetters.begin(), group.byLetters.end(), std::pair(hash, std::uint32_t(0)));
             it != group.byLetters.end() && it->first == hash; ++it)
            if (it->second >= from && group.candidates[it->second].restCounts == pool && !clashesFixed(group.candidates[it->second]))
                tryWord(it->second);
        return;
    }
    const Packed packed = pack(pool);
    for (std::uint32_t i : lists[g]) {
        if (i < from)
            continue;
        if (++work > kMostWork)
            break;
        if (fits(group.packed[i], packed))
            tryWord(i);
    }
}

// Whether a completion is one of the sets to avoid ("Another fill").
bool GuidedFill::acceptable(const Completion& c) const
{
    if (limits_.avoid.empty())
        return true;
    std::vector<std::uint32_t> all;
    for (const Candidate& f : fixedWords_)
        all.push_back(f.word);
    for (const Fix& f : c.words)
        all.push_back(groups_[f.group].candidates[f.index].word);
    std::sort(all.begin(), all.end());
    return std::find(limits_.avoid.begin(), limits_.avoid.end(), all) == limits_.avoid.end();
}

// A word that shares a stem with a word fixed, holds one or is held by one.
bool GuidedFill::clashesFixed(const Candidate& c) const
{
    return std::any_of(fixedWords_.begin(), fixedWords_.end(), [&](const Candidate& f) { return clash(c, f); });
}

bool GuidedFill::clash(const Candidate& a, const Candidate& b)
{
    if (a.word == b.word || contains(*a.text, *b.text))
        return true;
    for (std::uint32_t s : a.stems)
        if (s != WordList::kNoStem && (s == b.stems[0] || s == b.stems[1]))
            return true;
    return false;
}

bool GuidedFill::mayUse(const Candidate& c, const Packed& pool) const
{
    return fits(c.rest, pool) && !(isRare(c) && rare_ >= settings_.maxRare) && !clashesFixed(c);
}

// sign -1 fixes the word, +1 gives it back (the last fixed).
void GuidedFill::take(const Fix& f, int sign)
{
    const Candidate& c = groups_[f.group].candidates[f.index];
    for (std::size_t l = 0; l < 26; ++l)
        pool_[l] = std::uint8_t(pool_[l] + sign * c.restCounts[l]);
    remaining_[f.group] += sign;
    rare_ -= sign * int(isRare(c));
    if (sign < 0) {
        fixed_.push_back(f);
        fixedWords_.push_back(c);
    } else {
        fixed_.pop_back();
        fixedWords_.pop_back();
    }
}

void GuidedFill::count(long steps)
{
    steps_ += steps;
    limits_.stepsDone.fetch_add(steps, std::memory_order_relaxed);
    limits_.showProgress();
}

bool GuidedFill::stopped()
{
    if (steps_ > settings_.stepLimit) {
        outOfSteps_ = true;
        return true;
    }
    return settings_.othersStop(limits_);
}

} // namespace filltree
