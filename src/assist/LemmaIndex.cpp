#include "LemmaIndex.h"

#include <algorithm>

namespace {

std::uint64_t hashOf(std::string_view s)
{
    std::uint64_t h = 1469598103934665603ULL;
    for (char ch : s)
        h = (h ^ std::uint8_t(ch)) * 1099511628211ULL;
    // The tables keep only the low bits of the hash, so the high bits are folded into them.
    return h ^ (h >> 29);
}

} // namespace

std::string_view LemmaIndex::name(std::uint32_t i) const
{
    const std::size_t end = i + 1 < starts_.size() ? starts_[i + 1] : names_.size();
    return std::string_view(names_).substr(starts_[i], end - starts_[i]);
}

namespace {

// A slot holds the lemma's number + 1 (0: empty) and, above it, the high
// half of the name's hash, so that a probe past another name rarely reads it.
std::uint64_t slotOf(std::uint32_t number, std::uint64_t hash)
{
    return (hash & 0xFFFFFFFF00000000ULL) | (std::uint64_t(number) + 1);
}

} // namespace

std::uint32_t LemmaIndex::find(std::string_view lemma) const
{
    if (slots_.empty())
        return kNone;
    const std::uint64_t hash = hashOf(lemma);
    const std::uint64_t tag = hash & 0xFFFFFFFF00000000ULL;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const std::uint64_t slot = slots_[at];
        if (slot == 0)
            return kNone;
        const std::uint32_t i = std::uint32_t(slot) - 1;
        if ((slot & 0xFFFFFFFF00000000ULL) == tag && name(i) == lemma)
            return i;
    }
}

void LemmaIndex::grow()
{
    std::vector<std::uint64_t> old = std::move(slots_);
    slots_.assign(std::max<std::size_t>(1024, old.size() * 2), 0);
    const std::size_t mask = slots_.size() - 1;
    for (std::uint64_t slot : old)
        if (slot) {
            std::size_t at = hashOf(name(std::uint32_t(slot) - 1)) & mask;
            while (slots_[at])
                at = (at + 1) & mask;
            slots_[at] = slot;
        }
}

void LemmaIndex::add(std::string_view lemma, Sense sense)
{
    std::uint32_t i = find(lemma);
    if (i == kNone) {
        if (2 * (starts_.size() + 1) > slots_.size())
            grow();
        i = std::uint32_t(starts_.size());
        starts_.push_back(std::uint32_t(names_.size()));
        names_ += lemma;
        const std::size_t mask = slots_.size() - 1;
        const std::uint64_t hash = hashOf(lemma);
        std::size_t at = hash & mask;
        while (slots_[at])
            at = (at + 1) & mask;
        slots_[at] = slotOf(i, hash);
    }
    pending_.push_back({i, sense});
}

void LemmaIndex::finish()
{
    // The sort has to be stable to keep each lemma's senses in the order added.
    std::stable_sort(pending_.begin(), pending_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    first_.assign(starts_.size() + 1, 0);
    senses_.clear();
    senses_.reserve(pending_.size());
    for (const auto& [lemma, sense] : pending_) {
        // Counting one place further on turns the running sum into start positions: counts 2, 0, 3
        // are stored as 0, 2, 0, 3 and become 0, 2, 2, 5.
        ++first_[lemma + 1];
        senses_.push_back(sense);
    }
    for (std::size_t i = 1; i < first_.size(); ++i)
        first_[i] += first_[i - 1];
    std::vector<std::pair<std::uint32_t, Sense>>().swap(pending_);
    names_.shrink_to_fit();
    starts_.shrink_to_fit();
}

std::span<const LemmaIndex::Sense> LemmaIndex::senses(std::string_view lemma) const
{
    return sensesAt(find(lemma));
}

std::span<const LemmaIndex::Sense> LemmaIndex::sensesAt(std::uint32_t i) const
{
    if (i == kNone || first_.size() <= std::size_t(i) + 1)
        return {};
    return std::span<const Sense>(senses_).subspan(first_[i], first_[i + 1] - first_[i]);
}
