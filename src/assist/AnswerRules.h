#pragma once
#include "WordList.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Glosses;
class Stemmer;
struct PuzzleRecord;

// The rules an editor holds a fill's answers to, each a plain function of
// lower-case words, asked by the word list as it is read, by the fill and
// by the benchmark's own check. A word's roots are its stems (Snowball's,
// and those of its WordNet base forms) with what compoundRoots and a
// spelling variant add.
namespace answerrules {

// Shorter roots ("man", "ten", "tom") stand in too many unrelated words to
// keep two words apart.
constexpr std::size_t kShortestRoot = 4;

// The level of a lower-case word of the list, INT_MAX when it lacks it.
using LevelOf = std::function<int(std::string_view)>;

// A part of a compound is a word of this level or commoner, of three letters
// only when common: rarer ones (ERN, ESS, MENT, TOG) would split GOVERNMENT
// and TOGETHER.
constexpr int kPartLevel = 70;
constexpr int kShortPartLevel = 35;

// The roots a word is built on beyond its own stem: the stems of the parts
// of four letters or more when it is two words run together (HALF+HEARTED:
// "half" and "heart"; NEWS+LETTERS: "news" and "letter"), and the compass
// point or number it grows from (NORTHERN: "north", EIGHTIETH: "eight").
// A word of the quotation (quotation) may also be a word with a contraction
// run on (COULDNT: "could"), and one the list lacks (a name, a coinage) is
// built on the words it begins with (JABBERWOCK: "jabber"). HEARTH is no
// compound of HEART.
std::vector<std::string> compoundRoots(std::string_view word, const LevelOf& levelOf, Stemmer& stemmer,
                                       bool quotation = false);

// Two words of these roots share one.
bool shareRoot(const std::vector<std::string>& a, const std::vector<std::string>& b);

// An answer may not stand beside a word of the quotation of four letters or
// more that it holds whole, that it shares a root with (JABBERED and
// JABBERWOCK) or a root of which it holds that is a word of four letters or
// more by itself (THINGAMAJIG and THINGS, but not ANOTHER and NOTHING, whose
// stem is NOTH); shorter words do not count (TOMAHAWK and TOM may stand
// together).
bool clashesWithQuotationWord(std::string_view answer, const std::vector<std::string>& answerRoots,
                              std::string_view word, const std::vector<std::string>& wordRoots,
                              const LevelOf& levelOf);

// The words of a quotation's text as the rules read them: runs of letters,
// lower case, split at hyphens, apostrophes and every other mark.
std::vector<std::string> quotationWords(std::string_view text);

// The words of the quotation as the record's grid holds them (upper case,
// in reading order): a hyphen or an apostrophe is no cell, so that
// BEACON-HAND comes as BEACONHAND and its parts are found as a compound's.
std::vector<std::string> quotationWordsOf(const PuzzleRecord& record);

// What the quotation and the answers already given forbid every other
// answer, asked of each word of the list a fill or a suggestion may use: a
// root shared with a given answer, a given answer it holds or is held by,
// and clashesWithQuotationWord with a word of the quotation.
class AnswerGuard {
public:
    // Upper-case words.
    AnswerGuard(const WordList& words, const std::vector<std::string>& quotation,
                const std::vector<std::string>& given);
    bool forbids(const WordList::Word& w) const;

private:
    // clashesWithQuotationWord asked of many words at once: the roots by
    // number, the words and roots an answer may not hold as text.
    const WordList& words_;
    std::vector<std::uint32_t> roots_;  // of the given answers and the quotation's words, sorted
    std::vector<std::string> given_;
    std::vector<std::string> held_;     // upper case
};

// The word fails the breakfast-table test: the project's exclusion list
// names it, WordNet marks it offensive (or one of its base forms, lemmas,
// where it is none itself), or every one of them sexual, excretory, a
// disease or a drug of abuse (AIDS stays as the plural of AID).
bool failsBreakfastTest(const std::string& word, const std::vector<std::string>& lemmas, const Glosses& glosses);
// The same without the exclusion list, for a word the list was read without.
bool wordNetFindsUnfit(const std::string& word, const std::vector<std::string>& lemmas, const Glosses& glosses);

// A clue can be written for the word: it is common (scowl level 35 or
// below), or WordNet defines as a lower-case word one of its base forms
// (lemmas), the word it is derived from by an ending (ADEPTLY, ABUSIVENESS,
// ACUPUNCTURISTS) or both words it is compounded of (AFTERSHAVE).
bool definable(const std::string& word, const std::vector<std::string>& lemmas, int level, const Glosses& glosses);

} // namespace answerrules
