#pragma once
#include "LemmaIndex.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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
    // The first of the lemma's spelling variants in the alphabet, or "".
    std::string variantOf(std::uint32_t lemma) const;

private:
    enum Flag : std::uint8_t { kLower = 1, kCapital = 2, kUnfit = 4 };
    bool flag(std::uint32_t lemma, Flag f) const { return lemma < flags_.size() && (flags_[lemma] & f); }

    struct Synset {
        std::uint32_t offset;
        std::vector<std::uint32_t> parents;  // hypernyms
        // The wholes it is part of, followed for the sexual class alone: a
        // symptom is part of a disease but no disease itself.
        std::vector<std::uint32_t> wholes;
        std::vector<std::uint32_t> domains;  // noun synsets of its topic
        std::vector<std::uint32_t> lemmas;   // numbers in the index
    };
    int classOf(std::size_t noun);
    const Synset* noun(std::uint32_t offset) const;

    std::vector<Synset> synsets_[4];  // per part of speech, in file order (by offset)
    std::vector<int> nounClass_;     // per noun synset: bits of the classes it falls in, -1 not yet known
    std::vector<std::uint8_t> flags_;  // per lemma
    std::unordered_map<std::uint32_t, std::string> variants_;
};
