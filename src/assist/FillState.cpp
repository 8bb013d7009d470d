#include "FillState.h"

#include <algorithm>

namespace filltree {

namespace {

// The owner of a stem held by an answer that stays: no pick of this search.
constexpr int kFixedOwner = INT_MAX;

// The number a group's open clues are hashed by, and a word's number by
// which the words used are hashed.
std::uint64_t groupHash(std::size_t g)
{
    return splitMix(1000 + g);
}

std::uint64_t wordHash(std::uint32_t word)
{
    return splitMix(word + (std::uint64_t(1) << 40));
}

} // namespace

bool SearchSettings::othersStop(const Limits& limits) const
{
    return (foundAt && foundAt->load(std::memory_order_relaxed) <= rank) || Clock::now() > limits.deadline
        || (limits.control && limits.control->cancel.load(std::memory_order_relaxed));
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

void StepCount::report(long batch)
{
    if (steps_ - reported_ < batch)
        return;
    limits_.stepsDone.fetch_add(steps_ - reported_, std::memory_order_relaxed);
    reported_ = steps_;
    limits_.showProgress();
}

bool StepCount::stopped()
{
    report(kReportBatch);
    if (steps_ > settings_.stepLimit) {
        outOfSteps_ = true;
        return true;
    }
    return settings_.othersStop(limits_);
}

FillState::FillState(const std::vector<Group>& groups, const LetterCounts& pool, const std::vector<Candidate>& fixed,
                     const Limits& limits)
    : fixed_(fixed), limits_(limits), pool_(pool)
{
    for (const Group& g : groups) {
        remaining_.push_back(int(g.clues.size()));
        remainingTotal_ += int(g.clues.size());
    }
    for (int n : pool_)
        poolTotal_ += n;
    poolHash_ = hashOf(pool_);
    for (std::size_t g = 0; g < groups.size(); ++g)
        remainingHash_ += std::uint64_t(remaining_[g]) * groupHash(g);
    picked_.resize(groups.size());
    stemOwner_.assign(limits_.stemCount, -1);
    for (const Candidate& f : fixed_)
        own(f, kFixedOwner);
    fillSize_ = int(fixed_.size()) + remainingTotal_;
    shared_.assign(limits_.avoid.size(), 0);
    for (std::size_t k = 0; k < shared_.size(); ++k)
        for (const Candidate& f : fixed_)
            shared_[k] += int(inAvoided(k, f.word));
}

void FillState::own(const Candidate& c, int owner)
{
    for (std::uint32_t s : c.stems)
        if (s < stemOwner_.size())
            stemOwner_[s] = owner;
    for (std::uint32_t r : c.roots)
        if (r < stemOwner_.size())
            stemOwner_[r] = owner;
}

void FillState::take(std::size_t g, const Candidate& c)
{
    for (std::size_t l = 0; l < 26; ++l)
        pool_[l] = std::uint8_t(pool_[l] - c.restCounts[l]);
    poolTotal_ -= c.restLength;
    poolHash_ -= c.hash;
    remainingHash_ -= groupHash(g);
    --remaining_[g];
    --remainingTotal_;
    usedHash_ -= wordHash(c.word);
    cost_ += c.cost;
    rare_ += int(isRare(c));
    own(c, picks_);
    picked_[g].push_back(c.word);
    pickedWords_.push_back(&c);
    ++picks_;
    for (std::size_t k = 0; k < shared_.size(); ++k)
        shared_[k] += int(inAvoided(k, c.word));
}

void FillState::giveBack(std::size_t g, const Candidate& c)
{
    for (std::size_t l = 0; l < 26; ++l)
        pool_[l] = std::uint8_t(pool_[l] + c.restCounts[l]);
    poolTotal_ += c.restLength;
    poolHash_ += c.hash;
    remainingHash_ += groupHash(g);
    ++remaining_[g];
    ++remainingTotal_;
    usedHash_ += wordHash(c.word);
    cost_ -= c.cost;
    rare_ -= int(isRare(c));
    own(c, -1);
    picked_[g].pop_back();
    pickedWords_.pop_back();
    --picks_;
    for (std::size_t k = 0; k < shared_.size(); ++k)
        shared_[k] -= int(inAvoided(k, c.word));
}

// Notes how far up the search the pick that clashes was made, as the
// failures of the nodes below depend on it.
bool FillState::clashesFound(const Candidate& c)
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

bool FillState::rootTaken(const Candidate& c)
{
    bool taken = false;
    for (std::uint32_t r : c.roots)
        if (r < stemOwner_.size() && stemOwner_[r] >= 0) {
            if (stemOwner_[r] != kFixedOwner)
                cutAt_ = std::min(cutAt_, stemOwner_[r]);
            taken = true;
        }
    return taken;
}

bool FillState::holdsOrHeld(const Candidate& c)
{
    if (holdsOrHeldFrom(c, 0))
        return true;
    for (const Candidate& f : fixed_)
        if (contains(*f.text, *c.text))
            return true;
    return false;
}

bool FillState::holdsOrHeldFrom(const Candidate& c, int firstPick)
{
    if (sharesTooMuch(c) || (!c.roots.empty() && rootTaken(c)))
        return true;
    for (std::size_t p = std::size_t(firstPick); p < pickedWords_.size(); ++p)
        if (contains(*pickedWords_[p]->text, *c.text)) {
            cutAt_ = std::min(cutAt_, int(p));
            return true;
        }
    return false;
}

bool FillState::inAvoided(std::size_t set, std::uint32_t word) const
{
    return std::binary_search(limits_.avoid[set].begin(), limits_.avoid[set].end(), word);
}

// The turning away rests on the picks the set holds, the earliest of which
// is noted: a node above it may remember the failure by its pool alone.
bool FillState::sharesTooMuch(const Candidate& c)
{
    for (std::size_t k = 0; k < shared_.size(); ++k) {
        if (!inAvoided(k, c.word) || 2 * (shared_[k] + 1) <= fillSize_)
            continue;
        for (std::size_t p = 0; p < pickedWords_.size(); ++p)
            if (inAvoided(k, pickedWords_[p]->word)) {
                cutAt_ = std::min(cutAt_, int(p));
                break;
            }
        return true;
    }
    return false;
}

// A complete fill that shares more than half of its answers with a set to
// avoid does not count; its failure rests on every word picked.
bool FillState::acceptable()
{
    for (int n : shared_)
        if (2 * n > fillSize_) {
            cutAt_ = 0;
            return false;
        }
    return true;
}

} // namespace filltree
