#pragma once
#include <QString>
#include <QStringList>
#include "LemmaIndex.h"
#include "WordNetMarks.h"
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// Definition ideas from WordNet: the glosses of a word's senses, each cut to
// the 60 characters a clue definition holds.
class Glosses {
public:
    // Debian's wordnet-base folder.
    static QString defaultFolder();
    // Reads the index and exception files of folder; the data files are read
    // line by line when a gloss is asked for. Empty when nothing could be read.
    static Glosses read(const QString& folder);

    bool empty() const { return index_.empty(); }
    // WordNet has the lower-case word as a lemma or an inflection of one.
    bool knows(const std::string& lowerWord) const { return !lemmasOf(lowerWord).empty(); }
    // The glosses of word (any case), common senses first, each at most 60
    // characters, no two alike; inflected forms find their base word.
    QStringList ideasFor(const QString& word, int limit = 12) const;

    // The lemmas a lower-case word is an inflection of, by WordNet's own
    // rules (its exception lists and the endings of each part of speech),
    // the word itself first when it is a lemma.
    std::vector<std::string> lemmasOf(const std::string& lowerWord) const;
    // WordNet marks the word as obscene, vulgar, an ethnic slur or
    // disparaging in its commonest sense of some part of speech, or in at
    // least half of its senses: a word with one such sense among many
    // ordinary ones ("boy", "tool") stays.
    bool offensive(const std::string& lowerWord) const { return offensive_.count(lowerWord) != 0; }
    std::size_t offensiveCount() const { return offensive_.size(); }
    // The lemma fails the breakfast-table test in at least half of its
    // senses: a sexual or excretory word, a disease, a drug of abuse.
    bool unfit(const std::string& lemma) const { return marks_.unfit(index_.number(lemma)); }
    // WordNet writes the lemma only with a capital (a genus, a place), so
    // that it defines no lower-case word of these letters.
    bool properOnly(const std::string& lemma) const { return marks_.properOnly(index_.number(lemma)); }
    // WordNet defines the lower-case lemma as it stands (no base form sought).
    bool defines(std::string_view lemma) const
    {
        const std::uint32_t n = index_.number(lemma);
        return n != LemmaIndex::kNone && !marks_.properOnly(n);
    }
    // The first in the alphabet of the lemma's spelling variants (the lemmas
    // of one synset a letter or two apart), or "" when it has none.
    std::string variantOf(const std::string& lemma) const
    {
        const std::uint32_t head = marks_.variantOf(index_.number(lemma));
        return head == LemmaIndex::kNone ? std::string() : std::string(index_.name(head));
    }

    using Sense = LemmaIndex::Sense;
    // The senses of a lower-case lemma, commonest first per part of speech.
    std::span<const Sense> sensesOf(const std::string& lemma) const { return index_.senses(lemma); }
    bool hasLemma(const std::string& word, int part) const;

    // How a word stands to a lemma it is a form of.
    enum class Form { Base, Plural, ThirdPerson, Past, Ing, Comparative, Superlative };
    struct Reading {
        std::string lemma;
        int part = 0;
        Form form = Form::Base;
    };
    // Every part of speech and lemma a lower-case word can be read as, the
    // word as a lemma first, by the exception lists and the endings.
    std::vector<Reading> readingsOf(const std::string& lowerWord) const;
    // The irregular forms of a lemma of part the exception lists give
    // ("ran" and "running" for "run").
    std::vector<std::string> irregularFormsOf(const std::string& lemma, int part) const;

    // How often the sense numbered senseNumber (from 1) of a lemma of part
    // was met in WordNet's tagged texts; 0 when never. The counts are read
    // the first time one is asked.
    int tagCount(const std::string& lemma, int part, int senseNumber) const;

    // One synset of a data file: its gloss as written (examples and all),
    // its lemmas in lower case with spaces for underscores, and the synsets
    // it calls similar (an adjective's cluster).
    struct Synset {
        QString gloss;
        std::vector<std::string> lemmas;
        std::vector<bool> capitalised;  // the lemma is written with a capital (a name)
        std::vector<std::uint32_t> similar;
        std::vector<std::uint32_t> general;  // its hypernyms, of the same part of speech
    };
    Synset synsetAt(int part, std::uint32_t offset) const;

private:
    std::vector<std::string> baseForms(const std::string& word) const;
    QString glossAt(int part, std::uint32_t offset) const;
    void findOffensive(std::vector<char>& buffer);
    struct TagCounts;

    QString folder_;
    LemmaIndex index_;
    std::unordered_map<std::string, std::vector<std::string>> exceptions_;
    std::unordered_set<std::string> offensive_;
    WordNetMarks marks_;
    // form -> its lemmas and lemma -> its irregular forms, per part of speech.
    std::unordered_map<std::string, std::vector<std::string>> exceptionsOf_[4];
    std::unordered_map<std::string, std::vector<std::string>> irregular_[4];
    std::shared_ptr<TagCounts> tagCounts_;
};

// text cut to at most max characters at a word boundary.
QString cutAtWord(const QString& text, int max = 60);
