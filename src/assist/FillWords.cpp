/*
 * Turns words into candidates and groups them so that a search can test and look up letters
 * cheaply. A group is filled through add, which copies candidates into the group, or share, which
 * only views a list kept elsewhere. Both append to parallel arrays, where one index means the same
 * candidate throughout. Call index once the words are in, as it sets the final view and builds the
 * tables that mayHold reads.
 */
#include "FillWords.h"

#include <algorithm>

namespace filltree {

namespace {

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

} // namespace

std::uint64_t splitMix(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

Packed pack(const LetterCounts& counts)
{
    Packed p;
    // The cap at 127 leaves each byte's high bit clear, which the subtraction in fits relies on.
    // Letter index 9 lands in lane 1, shifted by 8 bits.
    for (std::size_t i = 0; i < 26; ++i)
        p.lane[i / 8] |= std::uint64_t(std::min<int>(counts[i], 127)) << (8 * (i % 8));
    return p;
}

std::uint64_t hashOf(const LetterCounts& counts)
{
    std::uint64_t h = 0;
    // The sum wraps modulo 2^64 and ignores letter order, so taking a word's letters from a set
    // subtracts its hash from the set's.
    for (std::size_t l = 0; l < 26; ++l)
        h += counts[l] * letterHash(l);
    return h;
}

Candidate makeCandidate(std::uint32_t index, const WordList::Word& w, std::span<const std::uint32_t> roots)
{
    const LetterCounts rest = countLetters(std::string_view(w.text).substr(1));
    // text points into the word list's entry, which must therefore outlive the candidate.
    Candidate c{index, pack(rest), rest, 0, w.level, w.known, wordCost(w.level, w.known), {w.stems[0], w.stems[1]},
                &w.text, hashOf(rest), roots};
    for (std::size_t l = 0; l < 26; ++l)
        c.restLength += rest[l];
    return c;
}

void Group::add(const Candidate& c)
{
    own.push_back(c);
    packed.push_back(c.rest);
    wordOf.push_back(c.word);
    restLengthOf.push_back(std::uint8_t(c.restLength));
    stemsOf.push_back({c.stems[0], c.stems[1]});
    rareOf.push_back(isRare(c));
}

void Group::share(std::span<const Candidate> all)
{
    // An empty own tells index to keep the shared view, whose list must outlive the group.
    own.clear();
    candidates = all;
    for (const Candidate& c : all) {
        packed.push_back(c.rest);
        wordOf.push_back(c.word);
        restLengthOf.push_back(std::uint8_t(c.restLength));
        stemsOf.push_back({c.stems[0], c.stems[1]});
        rareOf.push_back(isRare(c));
    }
}

void Group::index()
{
    // Set only now, because push_back may have moved own's storage.
    if (!own.empty() || candidates.empty())
        candidates = own;
    byLetters.clear();
    for (std::uint32_t i = 0; i < candidates.size(); ++i)
        byLetters.push_back({candidates[i].hash, i});
    std::sort(byLetters.begin(), byLetters.end());
    // A power of two, so that a mask picks the bit: 5 candidates need 80 bits and get 128.
    std::size_t bits = 64;
    while (bits < 16 * candidates.size())
        bits *= 2;
    hashBits.assign(bits / 64, 0);
    lengths = 0;
    for (const Candidate& c : candidates) {
        const std::uint64_t b = c.hash & (bits - 1);
        hashBits[b / 64] |= std::uint64_t(1) << (b % 64);
        lengths |= std::uint64_t(1) << c.restLength;
    }
}

bool Group::mayHold(std::uint64_t hash, int restLength) const
{
    if (restLength < 0 || restLength > 63 || !(lengths >> restLength & 1))
        return false;
    // A set bit may come from another hash, so true means only "perhaps", while false is certain.
    const std::uint64_t b = hash & (hashBits.size() * 64 - 1);
    return hashBits[b / 64] >> (b % 64) & 1;
}

bool contains(const std::string& a, const std::string& b)
{
    return a.size() >= b.size() ? a.find(b) != std::string::npos : b.find(a) != std::string::npos;
}

std::vector<std::uint32_t> rootIdsOf(const Candidate& c)
{
    std::vector<std::uint32_t> ids;
    for (std::uint32_t s : c.stems)
        if (s != WordList::kNoStem)
            ids.push_back(s);
    ids.insert(ids.end(), c.roots.begin(), c.roots.end());
    return ids;
}

bool breakRulesTogether(const Candidate& a, const Candidate& b)
{
    const std::vector<std::uint32_t> x = rootIdsOf(a), y = rootIdsOf(b);
    return std::any_of(x.begin(), x.end(), [&](std::uint32_t r) { return std::find(y.begin(), y.end(), r) != y.end(); })
        || contains(*a.text, *b.text);
}

} // namespace filltree
