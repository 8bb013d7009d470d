#pragma once
#include "LemmaIndex.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The fields of one line of WordNet's files, split at spaces, into out
// (cleared first, so that one buffer serves every line).
void wordNetFields(std::string_view line, std::vector<std::string_view>& out);

// What WordNet's synsets say of their lemmas beyond the glosses, gathered in
// the one pass over the data files that reading the glosses makes: the words
// that fail the breakfast-table test (sexual and excretory words, diseases,
// drugs of abuse), the lemmas WordNet writes only with a capital (a genus, a
// place: no definition of the lower-case word), and the spelling variants of
// one word (the lemmas of one synset a letter or two apart).
class WordNetMarks {
public:
    // One line of data.noun (part 0), data.verb (1), data.adj or data.adv,
    // whose lemmas are read by their numbers in index.
    void addLine(std::uint8_t part, std::string_view line, const LemmaIndex& index);
    // Once every line is in.
    void finish(const LemmaIndex& index);

    // By the lemma's number in the index (LemmaIndex::kNone: false, "").
    bool unfit(std::uint32_t lemma) const { return flag(lemma, kUnfit); }
    bool properOnly(std::uint32_t lemma) const { return flag(lemma, kCapital) && !flag(lemma, kLower); }
    // The number of the first of the lemma's spelling variants in the
    // alphabet, or LemmaIndex::kNone when it has none.
    std::uint32_t variantOf(std::uint32_t lemma) const;

private:
    enum Flag : std::uint8_t { kLower = 1, kCapital = 2, kUnfit = 4 };
    bool flag(std::uint32_t lemma, Flag f) const { return lemma < flags_.size() && (flags_[lemma] & f); }

    // A synset's links and lemmas lie in pool_ one after another (few
    // allocations for the hundred thousand synsets): its hypernyms; the
    // wholes it is part of, followed for the sexual class alone (a symptom
    // is part of a disease but no disease itself); the noun synsets of its
    // topic; its lemmas' numbers in the index.
    struct Synset {
        std::uint32_t offset;
        std::uint32_t at;
        std::uint8_t counts[4];
    };
    enum List { kParents, kWholes, kDomains, kLemmas };
    std::span<const std::uint32_t> list(const Synset& s, List l) const
    {
        std::size_t from = s.at;
        for (int k = 0; k < l; ++k)
            from += s.counts[k];
        return std::span<const std::uint32_t>(pool_).subspan(from, s.counts[l]);
    }
    int classOf(std::size_t noun);
    const Synset* noun(std::uint32_t offset) const;

    std::vector<Synset> synsets_[4];  // per part of speech, in file order (by offset)
    std::vector<int> nounClass_;     // per noun synset: bits of the classes it falls in, -1 not yet known
    std::vector<std::uint8_t> flags_;  // per lemma
    std::vector<std::uint32_t> pool_;
    std::vector<std::uint32_t> lists_[4];   // of the line read, kept for their room
    std::vector<std::string_view> fields_;
    std::unordered_map<std::uint32_t, std::uint32_t> variants_;  // lemma: its family's head
};
