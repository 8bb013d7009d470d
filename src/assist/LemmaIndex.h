#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// WordNet's lemmas with the synsets of their senses, held flat: the names in
// one buffer, the senses in one array, found through an open-addressing table
// of numbers. A map of strings to vectors cost several times as much memory.
class LemmaIndex {
public:
    struct Sense {
        std::uint8_t part;  // 0 noun, 1 verb, 2 adj, 3 adv
        std::uint32_t offset;
    };

    bool empty() const { return starts_.empty(); }
    std::size_t size() const { return starts_.size(); }

    // Adds a sense of lemma; the senses of one lemma stay in the order added.
    void add(std::string_view lemma, Sense sense);
    // Lays the senses out per lemma; add may not be called after.
    void finish();

    // The senses of lemma, commonest first per part of speech, or none.
    std::span<const Sense> senses(std::string_view lemma) const;
    // The senses of the lemma of this number.
    std::span<const Sense> sensesAt(std::uint32_t i) const;
    bool contains(std::string_view lemma) const { return find(lemma) != kNone; }
    // The lemma's number (0 .. size() - 1), or kNone.
    std::uint32_t number(std::string_view lemma) const { return find(lemma); }
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    std::string_view name(std::uint32_t i) const;

private:
    std::uint32_t find(std::string_view lemma) const;
    void grow();

    std::string names_;
    std::vector<std::uint32_t> starts_;  // of each name in names_
    std::vector<std::uint64_t> slots_;   // lemma number + 1 (0 empty), the hash's high half above
    std::vector<std::pair<std::uint32_t, Sense>> pending_;  // until finish
    std::vector<std::uint32_t> first_;   // senses of lemma i: [first_[i], first_[i + 1])
    std::vector<Sense> senses_;
};
