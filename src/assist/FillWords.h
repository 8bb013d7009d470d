#pragma once
#include "Autofill.h"
#include "WordList.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The words a fill may use, as every search of it reads them: letter counts
// packed for a quick "fits", and the words grouped by the first letter of
// their clues.
namespace filltree {

using Clock = std::chrono::steady_clock;

// Letter counts packed eight to a 64-bit word, so that "fits in the pool" is
// four subtractions.
struct Packed {
    std::uint64_t lane[4] = {0, 0, 0, 0};
};
Packed pack(const LetterCounts& counts);
// Every count of w is at most the pool's (all counts below 128): a lane's
// high bits survive the subtraction only where no count goes below zero.
inline bool fits(const Packed& w, const Packed& pool)
{
    constexpr std::uint64_t high = 0x8080808080808080ULL;
    std::uint64_t ok = high;
    for (int i = 0; i < 4; ++i)
        ok &= (pool.lane[i] | high) - w.lane[i];
    return ok == high;
}
// Sets of letters hashed as sums of one random number per letter.
std::uint64_t hashOf(const LetterCounts& counts);

struct Candidate {
    std::uint32_t word;  // index into the word list
    Packed rest;         // the letters after the first
    LetterCounts restCounts;
    int restLength;
    int level;
    bool known;
    int cost;  // wordCost of the word
    std::uint32_t stems[2];
    const std::string* text;
    std::uint64_t hash;  // of rest
    std::span<const std::uint32_t> roots;  // the word's other roots (WordList::extraRoots)
};
Candidate makeCandidate(std::uint32_t index, const WordList::Word& word, std::span<const std::uint32_t> roots = {});

// The clues that share a first letter are interchangeable: the search fills
// groups, and the words of a group go to its clues in clue order at the end.
struct Group {
    Group() = default;
    Group(Group&&) = default;
    Group& operator=(Group&&) = default;
    Group(const Group&) = delete;  // candidates may point into own

    std::vector<int> clues;
    // The group's words: its own, or a list it shares with other searches
    // (the widest level takes every word that fits, and a copy of them per
    // search would cost many megabytes).
    std::span<const Candidate> candidates;
    std::vector<Candidate> own;
    std::vector<Packed> packed;             // candidates[i].rest
    std::vector<std::uint32_t> wordOf;      // candidates[i].word
    std::vector<std::uint8_t> restLengthOf; // candidates[i].restLength
    std::vector<std::array<std::uint32_t, 2>> stemsOf;  // candidates[i].stems
    std::vector<std::uint8_t> rareOf;       // isRare(candidates[i])
    // Candidates by the hash of their letters after the first, sorted, for
    // the last clues.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> byLetters;
    // Most look-ups find nothing: a bit per hash and a bit per length of rest
    // turn most of them away before the map is read.
    std::vector<std::uint64_t> hashBits;
    std::uint64_t lengths = 0;

    void add(const Candidate& c);
    void share(std::span<const Candidate> all);
    // Once every word is in: the look-up by letters, and candidates set.
    void index();
    bool mayHold(std::uint64_t hash, int restLength) const;
};

// Two words that may not both be answers: one holds the other whole.
bool contains(const std::string& a, const std::string& b);

// The root ids a word holds: its stems and its other roots (the parts of a
// compound, a spelling variant), numbered as the word list numbers them.
// For a search that keeps the rules itself: two words that share a root id
// may not both be answers.
std::vector<std::uint32_t> rootIdsOf(const Candidate& c);
// The rules two answers of one fill keep: no root id shared, neither holds
// the other. (What a single word may not be, beside the quotation and the
// answers made by hand, is answerrules::AnswerGuard's to say.)
bool breakRulesTogether(const Candidate& a, const Candidate& b);

// A word rarer than level 60, of which a fill should hold as few as it can.
inline bool isRare(const Candidate& c)
{
    return c.level > 60;
}

// The hash of a number, spread over all 64 bits: the open clues of a group
// and the words used are hashed by it.
std::uint64_t splitMix(std::uint64_t x);

} // namespace filltree
