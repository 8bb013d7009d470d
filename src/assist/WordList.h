#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Letter counts of a word or of a pool of letters, 'A' at index 0.
using LetterCounts = std::array<std::uint8_t, 26>;

// Counts of the letters A..Z (either case) in text; other characters are skipped.
LetterCounts countLetters(std::string_view text);

// The word list the assistant suggests and fills from: plain lower-case
// alphabetic words with the size level of the smallest list that holds them
// (a low level is a common word).
class WordList {
public:
    struct Word {
        std::string text;    // upper case, A..Z only
        std::uint8_t level;  // 10 = most common ... 95 = rarest
    };

    // The levels read from the word list folder, most common first.
    static const std::vector<int>& levels();
    // Debian's scowl folder.
    static QString defaultFolder();

    // Reads english-words.L and american-words.L for every level L of levels()
    // from folder. An empty list comes back when no file could be read.
    static WordList read(const QString& folder);
    // A list made in memory (tests, benchmarks): words of other characters are dropped.
    static WordList fromWords(const std::vector<std::pair<std::string, int>>& words);

    bool empty() const { return words_.empty(); }
    std::size_t size() const { return words_.size(); }
    const std::vector<Word>& words() const { return words_; }
    // The word's level, or nothing when the list lacks it (any case).
    std::optional<int> levelOf(std::string_view word) const;
    // Indices [first, last) of the words beginning with prefix (upper case).
    std::pair<std::size_t, std::size_t> prefixRange(std::string_view prefix) const;

private:
    void add(std::string_view line, int level);
    void finish();

    std::vector<Word> words_;  // sorted by text, each text once
};
