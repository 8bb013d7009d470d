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
        bool known = false;  // WordNet has it or its base form: a definition can be written
        // Numbers of the word's stems: Snowball's, and that of its WordNet
        // base form where it differs (WENT and GO share one); kNoStem if none.
        std::uint32_t stems[2] = {kNoStem, kNoStem};
    };
    static constexpr std::uint32_t kNoStem = 0xFFFFFFFF;

    // The levels read from the word list folder, most common first.
    static const std::vector<int>& levels();
    // Debian's scowl folder.
    static QString defaultFolder();

    // Reads english-words.L and american-words.L for every level L of levels()
    // from folder, less the exclusion list. An empty list comes back when no
    // file could be read. applyWordNet gives the words their stems.
    static WordList read(const QString& folder);
    // A list made in memory (tests, benchmarks): words of other characters
    // are dropped; the stems are Snowball's.
    static WordList fromWords(const std::vector<std::pair<std::string, int>>& words);

    bool empty() const { return words_.empty(); }
    std::size_t size() const { return words_.size(); }
    const std::vector<Word>& words() const { return words_; }
    // The word's level, or nothing when the list lacks it (any case).
    std::optional<int> levelOf(std::string_view word) const;
    // Indices [first, last) of the words beginning with prefix (upper case).
    std::pair<std::size_t, std::size_t> prefixRange(std::string_view prefix) const;
    // The index of word (upper case), or nothing.
    std::optional<std::size_t> find(std::string_view word) const;

    // Drops the words WordNet marks as offensive, marks the words WordNet
    // knows and gives every word its stems. Without WordNet (glosses empty)
    // the stems are Snowball's alone.
    void applyWordNet(const class Glosses& glosses);
    // The stem numbers of any upper-case word, in the list or not (a word of
    // the quotation), so that it can be compared with the list's words.
    std::array<std::uint32_t, 2> stemsOf(std::string_view word) const;
    std::size_t stemCount() const { return stems_.size(); }
    // Whether a lower-case word is left out by the exclusion list kept with
    // the program, which every list is made without: a word it names,
    // or one that holds a root it writes as *root* or begins with a start
    // it writes as start*.
    static bool isExcluded(std::string_view lowerWord);

private:
    void add(std::string_view line, int level);
    // Sorts the words, keeps each once and drops the excluded ones.
    void finish();

    std::vector<Word> words_;  // sorted by text, each text once
    std::vector<std::string> stems_;  // sorted; a stem's number is its place here
};
