/*
 * Decides which words may stand as answers beside a quotation and which of them are fit to print
 * and possible to clue. Words are broken into roots, and an answer clashes when it shares a root
 * or holds the other word's text. clashesWithQuotationWord asks this of one pair, while
 * AnswerGuard gathers roots and texts once in its constructor so that forbids can test many words
 * against them. The pair functions take lower-case words, the guard upper-case ones. The fitness
 * and definability checks stand apart and rest on the glosses and a word's base forms.
 */
#include "AnswerRules.h"
#include "Glosses.h"
#include "Stems.h"
#include "WordList.h"
#include "puzzle/PuzzleRecord.h"

#include <algorithm>

namespace answerrules {

namespace {

// Words a family of others grows from by endings a stemmer does not know
// (NORTHERN, EIGHTH, FOURTEEN, ELEVENTH).
constexpr std::string_view kGrowingRoots[] = {"north", "south", "east", "west", "four", "five", "seven", "eight",
                                              "nine", "eleven", "twelve", "hundred", "thousand", "million", "billion"};
// Endings that are words too: the tail of a compound that is one of these
// gives no root (FORWARD and NORTHWARD, BADNESS and LOATHSOMENESS,
// EMPHATICALLY and ADDITIONALLY share none).
constexpr std::string_view kEndingWords[] = {"ward", "wards", "ally", "ness", "fully", "ping", "less", "ship",
                                             "ships", "hood", "hoods", "some", "wise", "like", "able", "ably",
                                             "ling", "lings", "ment", "ments", "ties"};
// What a contraction runs onto a word of the quotation.
constexpr std::string_view kContractions[] = {"nt", "ll", "ve", "re"};

constexpr std::size_t kShortestPart = 3;

// Keeps the roots unique. The length is tested here, after stemming, because a stem can be shorter
// than the part it came from.
void addRoot(std::vector<std::string>& roots, std::string root)
{
    if (root.size() >= kShortestRoot && std::find(roots.begin(), roots.end(), root) == roots.end())
        roots.push_back(std::move(root));
}

} // namespace

// Roots from every pass gather in one list, so a word that splits in several places gets the roots
// of each split. The word's own stem is not added here.
std::vector<std::string> compoundRoots(std::string_view word, const LevelOf& levelOf, Stemmer& stemmer, bool quotation)
{
    // A three-letter part needs level 35 or below, a longer one 70 or below. A word the list lacks
    // has level INT_MAX and so fails both.
    auto isPart = [&](std::string_view part) {
        return part.size() >= kShortestPart && levelOf(part) <= (part.size() < kShortestRoot ? kShortPartLevel : kPartLevel);
    };
    std::vector<std::string> roots;
    for (std::size_t cut = kShortestPart; cut + kShortestPart <= word.size(); ++cut) {
        const std::string_view head = word.substr(0, cut), tail = word.substr(cut);
        // A six-letter word can only split 3+3, and neither part could give a root of four
        // letters, so the level lookups are spared.
        if (std::max(head.size(), tail.size()) < kShortestRoot || !isPart(head) || !isPart(tail))
            continue;
        if (head.size() >= kShortestRoot)
            addRoot(roots, stemmer.stem(head));
        // An ending word still counts as a valid part, so the head keeps its root: GOODNESS can
        // give "good" but nothing for "ness".
        if (tail.size() >= kShortestRoot
            && std::find(std::begin(kEndingWords), std::end(kEndingWords), tail) == std::end(kEndingWords))
            addRoot(roots, stemmer.stem(tail));
    }
    // These roots go in unstemmed and whatever their level. A word equal to the root is passed
    // over, since it has no ending.
    for (std::string_view root : kGrowingRoots)
        if (word.size() > root.size() && word.starts_with(root))
            addRoot(roots, std::string(root));
    if (!quotation)
        return roots;
    // COULDNT has 7 letters; taking off the 2 of "nt" leaves "could", which must pass as a part
    // itself. The length test leaves at least four letters.
    for (std::string_view end : kContractions)
        if (word.size() >= kShortestRoot + end.size() && word.ends_with(end)
            && isPart(word.substr(0, word.size() - end.size())))
            addRoot(roots, stemmer.stem(word.substr(0, word.size() - end.size())));
    // Only a word too rare for a part, or not in the list, comes here, and each beginning that is
    // a word adds its root. Without the first test a known word such as HEARTH would be tied to
    // "heart".
    if (!isPart(word))
        for (std::size_t cut = kShortestRoot; cut < word.size(); ++cut)
            if (isPart(word.substr(0, cut)))
                addRoot(roots, stemmer.stem(word.substr(0, cut)));
    return roots;
}

// Empty strings are skipped so that two words without a root do not count as related.
bool shareRoot(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    return std::any_of(a.begin(), a.end(), [&](const std::string& r) {
        return !r.empty() && std::find(b.begin(), b.end(), r) != b.end();
    });
}

// A stem need not be a word, so the level lookup decides whether the root may be searched for as
// text inside an answer.
bool heldRoot(const std::string& root, const LevelOf& levelOf)
{
    return root.size() >= kShortestRoot && levelOf(root) <= kPartLevel;
}

// Holding is tested one way: the answer may not hold the word or its root, but a word that holds
// the answer clashes only through a shared root. Comparison is exact, so both must be in the same
// case.
bool clashesWithQuotationWord(std::string_view answer, const std::vector<std::string>& answerRoots,
                              std::string_view word, const std::vector<std::string>& wordRoots,
                              const LevelOf& levelOf)
{
    if (word.size() < kShortestRoot)
        return false;
    if (answer.find(word) != std::string_view::npos || shareRoot(answerRoots, wordRoots))
        return true;
    for (const std::string& r : wordRoots)
        if (heldRoot(r, levelOf) && answer.find(r) != std::string_view::npos)
            return true;
    return false;
}

// Works byte by byte, so only the ASCII letters build words and any other byte ends one: "Don't"
// gives "don" and "t".
std::vector<std::string> quotationWords(std::string_view text)
{
    std::vector<std::string> out;
    std::string word;
    for (char ch : text) {
        if (ch >= 'A' && ch <= 'Z')
            ch = char(ch - 'A' + 'a');
        if (ch >= 'a' && ch <= 'z')
            word += ch;
        else if (!word.empty())
            out.push_back(std::exchange(word, std::string()));
    }
    // A text that ends in a letter has no mark after it to close the last word.
    if (!word.empty())
        out.push_back(word);
    return out;
}

// The word is not closed at the end of a row, so one that runs over the edge goes on in column 1
// of the next. Only a cell without a letter A to Z ends it.
std::vector<std::string> quotationWordsOf(const PuzzleRecord& rec)
{
    std::vector<std::string> out;
    std::string word;
    for (int r = 1; r <= rec.rowCount; ++r)
        for (int c = 1; c <= rec.columnCount; ++c) {
            const std::uint8_t ch = rec.sol(c, r);
            if (ch >= 'A' && ch <= 'Z')
                word += char(ch);
            else if (!word.empty())
                out.push_back(std::exchange(word, std::string()));
        }
    if (!word.empty())
        out.push_back(word);
    return out;
}

// Keeps a reference to words, which must outlive the guard. Root numbers come from this list, so
// forbids is to be asked only about words of the same list.
AnswerGuard::AnswerGuard(const WordList& words, const std::vector<std::string>& quotation,
                         const std::vector<std::string>& given)
    : words_(words), given_(given)
{
    for (const std::string& a : given)
        for (std::uint32_t r : words.rootNumbersOf(a))
            roots_.push_back(r);
    for (const std::string& q : quotation) {
        if (q.size() < kShortestRoot)
            continue;
        held_.push_back(q);
        for (const std::string& r : words.rootsOf(q, true)) {
            // A root without a number cannot be compared by number, but it may still be held as
            // text below.
            if (const auto n = words.rootNumber(r))
                roots_.push_back(*n);
            if (heldRoot(r, [&](std::string_view w) { return words.partLevel(w); })) {
                std::string upper = r;
                // Roots are lower case while the texts forbids searches are upper case.
                for (char& ch : upper)
                    ch = char(ch - 'a' + 'A');
                held_.push_back(std::move(upper));
            }
        }
    }
    // forbids uses a binary search on roots_, which needs the order; repeats there do no harm.
    std::sort(roots_.begin(), roots_.end());
    std::sort(held_.begin(), held_.end());
    held_.erase(std::unique(held_.begin(), held_.end()), held_.end());
}

// Compares root numbers first and searches text only when they settle nothing.
bool AnswerGuard::forbids(const WordList::Word& w) const
{
    auto taken = [&](std::uint32_t r) { return std::binary_search(roots_.begin(), roots_.end(), r); };
    for (std::uint32_t s : w.stems)
        if (s != WordList::kNoStem && taken(s))
            return true;
    for (std::uint32_t r : words_.extraRoots(w))
        if (taken(r))
            return true;
    // Given answers count both ways and at any length. An empty string among them would be found
    // in every word and so forbid them all.
    for (const std::string& a : given_)
        if (a.find(w.text) != std::string::npos || w.text.find(a) != std::string::npos)
            return true;
    for (const std::string& h : held_)
        if (w.text.size() >= h.size() && w.text.find(h) != std::string::npos)
            return true;
    return false;
}

// For an inflected word one offensive lemma is enough, but the unfit mark must be on every lemma.
// The emptiness test is needed because all_of is true of an empty list. A word counts as a lemma
// only when it comes first in lemmas.
bool wordNetFindsUnfit(const std::string& word, const std::vector<std::string>& lemmas, const Glosses& glosses)
{
    // A lemma itself is judged by itself: BUTCHER is no form of BUTCH.
    const bool lemma = !lemmas.empty() && lemmas.front() == word;
    return (lemma && glosses.offensive(word))
        || (!lemma && std::any_of(lemmas.begin(), lemmas.end(), [&](const std::string& l) { return glosses.offensive(l); }))
        || (!lemmas.empty()
            && std::all_of(lemmas.begin(), lemmas.end(), [&](const std::string& l) { return glosses.unfit(l); }));
}

bool failsBreakfastTest(const std::string& word, const std::vector<std::string>& lemmas, const Glosses& glosses)
{
    return WordList::isExcluded(word) || wordNetFindsUnfit(word, lemmas, glosses);
}

namespace {

// The letters of end come off and those of add go on: "ies" and "y" turn PARTIES into PARTY.
struct Ending {
    std::string_view end, add;
};
// Inflections taken off before a derivation is sought.
constexpr Ending kInflections[] = {{"s", ""},  {"es", ""}, {"ies", "y"}, {"ed", ""}, {"ed", "e"},
                                   {"ing", ""}, {"ing", "e"}, {"er", ""}, {"est", ""}, {"ier", "y"}, {"iest", "y"}};
// Derivational endings, with what goes back on.
constexpr Ending kDerivations[] = {
    {"ly", ""},     {"ily", "y"},   {"ally", ""},  {"bly", "ble"}, {"ness", ""}, {"iness", "y"}, {"ist", ""},
    {"ist", "e"},   {"ist", "ism"}, {"ist", "y"}, {"ment", ""},   {"less", ""},  {"ful", ""},    {"ish", ""},
    {"ism", ""},    {"ize", ""},    {"ize", "e"}, {"ity", ""},    {"ity", "e"},  {"er", ""},     {"er", "e"},
    {"ial", "y"},   {"al", ""},     {"able", ""}, {"able", "e"},  {"ee", ""},    {"ee", "e"},    {"ette", ""},
};
// Letters that must be left before anything goes back on, and the least length of each half of a
// compound.
constexpr std::size_t kShortestBase = 3;

// Several entries can fit one form ("ist" has four), so a miss goes on to the next. base is
// scratch space reused between calls; it is overwritten, so form must not be a view of it.
bool derivedFromDefined(std::string_view form, const Glosses& glosses, std::string& base)
{
    for (const Ending& d : kDerivations)
        if (form.size() >= d.end.size() + kShortestBase && form.ends_with(d.end)) {
            base.assign(form.substr(0, form.size() - d.end.size())).append(d.add);
            if (glosses.defines(base))
                return true;
        }
    return false;
}

// Unlike compoundRoots this asks for no level, only that both halves are defined.
bool compoundOfDefined(std::string_view form, const Glosses& glosses)
{
    for (std::size_t cut = kShortestBase; cut + kShortestBase <= form.size(); ++cut)
        if (glosses.defines(form.substr(0, cut)) && glosses.defines(form.substr(cut)))
            return true;
    return false;
}

} // namespace

// Undoes at most one inflection and one derivation. ACUPUNCTURISTS fits no derivation as it
// stands; "s" comes off, then "ist" gives way to "e" and "acupuncture" is looked up. With no
// lemmas, only the level or these steps can pass the word.
bool definable(const std::string& word, const std::vector<std::string>& lemmas, int level, const Glosses& glosses)
{
    constexpr int kCommonLevel = 35;
    if (level <= kCommonLevel
        || std::any_of(lemmas.begin(), lemmas.end(), [&](const std::string& l) { return !glosses.properOnly(l); }))
        return true;
    std::string form, base;
    auto found = [&](std::string_view f) {
        return derivedFromDefined(f, glosses, base) || compoundOfDefined(f, glosses);
    };
    if (found(word))
        return true;
    for (const Ending& i : kInflections)
        if (word.size() >= i.end.size() + kShortestBase && word.ends_with(i.end)) {
            form.assign(word, 0, word.size() - i.end.size()).append(i.add);
            if (found(form))
                return true;
        }
    return false;
}

} // namespace answerrules
