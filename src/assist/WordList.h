#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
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
        // The word's other roots (the parts of a compound, a spelling
        // variant), numbered as the stems are: see extraRoots.
        std::uint32_t rootsAt = 0;
        std::uint8_t rootCount = 0;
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

    // Drops the words that fail the breakfast-table test and, with WordNet,
    // those no clue can be written for; marks the words WordNet defines and
    // gives every word its stems and roots. Without WordNet (glosses empty)
    // the stems are Snowball's alone.
    void applyWordNet(const class Glosses& glosses);
    // What of that needs no WordNet (Snowball's stems, the parts of
    // compounds), which may be worked out while WordNet is read; applyWordNet
    // does it first when it was not.
    void prepareRoots();
    // The stem numbers of any upper-case word, in the list or not (a word of
    // the quotation), so that it can be compared with the list's words.
    std::array<std::uint32_t, 2> stemsOf(std::string_view word) const;
    std::size_t stemCount() const { return stems_.size(); }
    // A list word's roots beyond its stems, which no other answer may share.
    std::span<const std::uint32_t> extraRoots(const Word& w) const
    {
        return std::span<const std::uint32_t>(roots_).subspan(w.rootsAt, w.rootCount);
    }
    // The numbers of all roots of any upper-case word, its stems first (the
    // roots the list has no number for are left out).
    std::vector<std::uint32_t> rootNumbersOf(std::string_view word) const;
    // The roots of any upper-case word as lower-case text: of a list word
    // those it was given, of another word (quotation: one of the quotation)
    // its stem and its compound roots.
    std::vector<std::string> rootsOf(std::string_view word, bool quotation = false) const;
    const std::string& rootText(std::uint32_t n) const { return stems_[n]; }
    // The level of a lower-case word, INT_MAX when the list lacks it: what a
    // compound's part is judged by. While the roots are worked out it is the
    // word as read (before applyWordNet dropped any), from a table of every
    // word read that applyWordNet frees; then the list as it stands.
    int partLevel(std::string_view lowerWord) const;
    // The number of a lower-case stem or root, or nothing when no word has it.
    std::optional<std::uint32_t> rootNumber(const std::string& root) const;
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

    // A stem's or root's number (kNoStem when no word has it), and the one
    // it is given as the words are numbered.
    std::uint32_t findStem(std::string_view stem) const;
    std::uint32_t numberStem(const std::string& stem);
    std::vector<std::string> stems_;        // a stem's number is its place here
    std::vector<std::uint32_t> stemSlots_;  // open addressing: a stem's number + 1, 0 empty
    std::vector<std::uint32_t> roots_;      // the extra roots of every word, word by word
    // Every word read, for partLevel until the roots are numbered: an
    // open-addressed table of the hash of its letters with its level in the
    // low byte, 0 empty.
    std::vector<std::uint64_t> partLevels_;
    bool prepared_ = false;  // prepareRoots has run
};
