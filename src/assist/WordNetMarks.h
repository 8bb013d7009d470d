#pragma once
#include "LemmaIndex.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// What WordNet's synsets say of their lemmas beyond the glosses, gathered in
// the one pass over the data files that reading the glosses makes: the words
// that fail the breakfast-table test (sexual and excretory words, diseases,
// drugs of abuse), the lemmas WordNet writes only with a capital (a genus, a
// place: no definition of the lower-case word), and the spelling variants of
// one word (the lemmas of one synset a letter or two apart).
class WordNetMarks {
public:
    // One line of data.noun (part 0), data.verb (1), data.adj or data.adv.
    void addLine(std::uint8_t part, std::string_view line);
    // Once every line is in.
    void finish(const LemmaIndex& index);

    bool unfit(const std::string& lemma) const { return unfit_.count(lemma) != 0; }
    bool properOnly(const std::string& lemma) const { return properOnly_.count(lemma) != 0; }
    // The first of the lemma's spelling variants in the alphabet, or "".
    std::string variantOf(const std::string& lemma) const;

private:
    struct Synset {
        std::uint32_t offset;
        std::vector<std::uint32_t> parents;  // hypernyms and, for nouns, wholes it is part of
        std::vector<std::uint32_t> domains;  // noun synsets of its topic
        std::vector<std::string> lemmas;     // lower case
        std::uint32_t capitals = 0;          // bit w: lemma w is written with a capital
    };
    int classOf(std::size_t noun);
    const Synset* noun(std::uint32_t offset) const;

    std::vector<Synset> synsets_[4];  // per part of speech, in file order (by offset)
    std::vector<int> nounClass_;     // per noun synset: bits of the classes it falls in, -1 not yet known
    std::unordered_set<std::string> unfit_, properOnly_;
    std::unordered_map<std::string, std::string> variants_;
};
