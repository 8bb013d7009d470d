#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <unordered_map>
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
    // The glosses of word (any case), common senses first, each at most 60
    // characters, no two alike; inflected forms find their base word.
    QStringList ideasFor(const QString& word, int limit = 12) const;

private:
    struct Sense {
        std::uint8_t part;  // index into the parts of speech
        std::uint32_t offset;
    };
    std::vector<std::string> baseForms(const std::string& word) const;
    QString glossAt(int part, std::uint32_t offset) const;

    QString folder_;
    std::unordered_map<std::string, std::vector<Sense>> index_;
    std::unordered_map<std::string, std::vector<std::string>> exceptions_;
};

// text cut to at most max characters at a word boundary.
QString cutAtWord(const QString& text, int max = 60);
