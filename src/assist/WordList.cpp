#include "WordList.h"
#include "AnswerRules.h"
#include "ExcludedWords.h"
#include "Glosses.h"
#include "Stems.h"

#include <QFile>
#include <algorithm>
#include <climits>
#include <system_error>
#include <thread>
#include <unordered_map>

namespace {

std::string lower(std::string_view upper)
{
    std::string out(upper);
    for (char& ch : out)
        if (ch >= 'A' && ch <= 'Z')
            ch = char(ch - 'A' + 'a');
    return out;
}

} // namespace

LetterCounts countLetters(std::string_view text)
{
    LetterCounts counts{};
    for (char ch : text) {
        if (ch >= 'a' && ch <= 'z')
            ch = char(ch - 'a' + 'A');
        if (ch >= 'A' && ch <= 'Z')
            ++counts[std::size_t(ch - 'A')];
    }
    return counts;
}

const std::vector<int>& WordList::levels()
{
    // Level 95 is mostly rare forms and would only slow the search down.
    static const std::vector<int> all{10, 20, 35, 40, 50, 55, 60, 70, 80};
    return all;
}

QString WordList::defaultFolder()
{
    return QStringLiteral("/usr/share/dict/scowl");
}

WordList WordList::read(const QString& folder)
{
    WordList list;
    for (int level : levels())
        for (const char* variant : {"english-words.", "american-words."}) {
            QFile f(folder + '/' + QLatin1String(variant) + QString::number(level));
            // A file that does not open is skipped, so a folder with only some of the lists still
            // gives their words.
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QByteArray all = f.readAll();
            f.close();
            std::string_view rest(all.constData(), std::size_t(all.size()));
            while (!rest.empty()) {
                // When the last line has no newline, end is npos: substr takes all that remains,
                // and rest becomes empty to end the loop.
                const std::size_t end = rest.find('\n');
                list.add(rest.substr(0, end), level);
                rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            }
        }
    list.finish();
    return list;
}

WordList WordList::fromWords(const std::vector<std::pair<std::string, int>>& words)
{
    WordList list;
    for (const auto& [text, level] : words)
        list.add(text, level);
    list.finish();
    // read leaves this step to its caller; here it is done at once, so the words come back with
    // their stems set.
    list.applyWordNet(Glosses());
    return list;
}

void WordList::add(std::string_view line, int level)
{
    // Files with CRLF line ends leave a '\r' here, which would otherwise make the letter check
    // reject the word.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    // An answer holds at most 31 letters; names, contractions and accented
    // words are not plain lower-case words.
    if (line.empty() || line.size() > 31)
        return;
    std::string upper(line.size(), ' ');
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        if (ch < 'a' || ch > 'z')
            return;
        upper[i] = char(ch - 'a' + 'A');
    }
    words_.push_back({std::move(upper), std::uint8_t(level)});
}

void WordList::finish()
{
    // Equal texts are ordered by level because std::unique keeps the first of each run: a word
    // added at levels 50 and 10 stays with level 10.
    std::sort(words_.begin(), words_.end(), [](const Word& a, const Word& b) {
        return a.text != b.text ? a.text < b.text : a.level < b.level;
    });
    words_.erase(std::unique(words_.begin(), words_.end(), [](const Word& a, const Word& b) { return a.text == b.text; }),
                 words_.end());
    std::erase_if(words_, [](const Word& w) { return isExcluded(lower(w.text)); });
}

std::optional<int> WordList::levelOf(std::string_view word) const
{
    std::string upper(word);
    for (char& ch : upper)
        if (ch >= 'a' && ch <= 'z')
            ch = char(ch - 'a' + 'A');
    const auto it = std::lower_bound(words_.begin(), words_.end(), upper,
                                     [](const Word& w, const std::string& t) { return w.text < t; });
    if (it == words_.end() || it->text != upper)
        return std::nullopt;
    return it->level;
}

std::pair<std::size_t, std::size_t> WordList::prefixRange(std::string_view prefix) const
{
    // In the list CAR, CAT, CATS, DOG the prefix CAT gives {1, 3}. An empty prefix gives the whole
    // list, as the bound is then "[" alone. When nothing matches, both indices are equal.
    const auto first = std::lower_bound(words_.begin(), words_.end(), prefix,
                                        [](const Word& w, std::string_view p) { return std::string_view(w.text) < p; });
    // '[' follows 'Z': every word with the prefix sorts before prefix + '['.
    const std::string bound = std::string(prefix) + '[';
    const auto last = std::lower_bound(first, words_.end(), bound,
                                       [](const Word& w, const std::string& b) { return w.text < b; });
    return {std::size_t(first - words_.begin()), std::size_t(last - words_.begin())};
}

std::optional<std::size_t> WordList::find(std::string_view word) const
{
    const auto it = std::lower_bound(words_.begin(), words_.end(), word,
                                     [](const Word& w, std::string_view t) { return std::string_view(w.text) < t; });
    if (it == words_.end() || it->text != word)
        return std::nullopt;
    return std::size_t(it - words_.begin());
}

namespace {

// A spelling variant's root: not a word, so that it is no stem.
std::string variantRoot(const std::string& first)
{
    return '~' + first;
}

} // namespace

namespace {

// A word's letters hashed (any case), the low byte left for its level.
std::uint64_t partKey(std::string_view word)
{
    std::uint64_t h = 1469598103934665603ULL;
    for (char ch : word) {
        h ^= std::uint64_t(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
        h *= 1099511628211ULL;
    }
    return h & ~std::uint64_t(0xFF);
}

} // namespace

int WordList::partLevel(std::string_view lowerWord) const
{
    if (partLevels_.empty())
        return levelOf(lowerWord).value_or(INT_MAX);
    const std::uint64_t key = partKey(lowerWord);
    const std::size_t mask = partLevels_.size() - 1;
    for (std::size_t at = (key >> 8) & mask;; at = (at + 1) & mask) {
        const std::uint64_t slot = partLevels_[at];
        if (slot == 0)
            return INT_MAX;
        if ((slot & ~std::uint64_t(0xFF)) == key)
            return int(slot & 0xFF);
    }
}

namespace {

// How many shares shareOut makes of n words.
std::size_t sharesOf(std::size_t n)
{
    return n < 10000 ? 1 : std::clamp<std::size_t>(std::thread::hardware_concurrency(), 4, 8);
}

// Runs work(share, from, to) over [0, n) in sharesOf(n) shares, each in a
// thread of its own where one can be had.
template <typename Work>
void shareOut(std::size_t n, const Work& work)
{
    const std::size_t parts = sharesOf(n);
    std::vector<std::jthread> threads;
    for (std::size_t p = 1; p < parts; ++p) {
        try {
            threads.emplace_back(work, p, n * p / parts, n * (p + 1) / parts);
        } catch (const std::system_error&) {
            work(p, n * p / parts, n * (p + 1) / parts);
        }
    }
    work(0, 0, n / parts);
}

} // namespace

void WordList::prepareRoots()
{
    // The words by the hash of their letters, so that the many look-ups of
    // the parts of compounds are quick: a word's level in its low byte.
    std::size_t tableSize = 64;
    while (tableSize < 2 * words_.size())
        tableSize *= 2;
    partLevels_.assign(tableSize, 0);
    for (const Word& w : words_) {
        const std::uint64_t key = partKey(w.text);
        std::size_t at = (key >> 8) & (tableSize - 1);
        while (partLevels_[at] != 0 && (partLevels_[at] & ~std::uint64_t(0xFF)) != key)
            at = (at + 1) & (tableSize - 1);
        if (partLevels_[at] == 0)
            partLevels_[at] = key | w.level;  // words are read once each; a level is never 0
    }
    // The stems and roots as text first, each share of the words in a flat
    // list of its own, made here rather than in the share's thread (a
    // thread's heap keeps the pages of what it frees last): a word's stem,
    // how many compound roots it has, and those.
    const answerrules::LevelOf part = [this](std::string_view w) { return partLevel(w); };
    std::vector<std::vector<std::string>> flat(sharesOf(words_.size()));
    for (std::vector<std::string>& share : flat)
        share.reserve(3 * words_.size() / flat.size() + 3);
    shareOut(words_.size(), [&](std::size_t share, std::size_t from, std::size_t to) {
        Stemmer stemmer;
        std::vector<std::string>& out = flat[share];
        for (std::size_t i = from; i < to; ++i) {
            const std::string word = lower(words_[i].text);
            out.push_back(stemmer.stem(word));
            std::vector<std::string> roots = answerrules::compoundRoots(word, part, stemmer);
            roots.resize(std::min<std::size_t>(roots.size(), 255));
            out.push_back(std::string(1, char(roots.size())));
            for (std::string& r : roots)
                out.push_back(std::move(r));
        }
    });
    // Then numbered as they are first met in the words' order.
    stems_.clear();
    stemSlots_.assign(64, 0);
    roots_.clear();
    std::size_t i = 0;
    for (const std::vector<std::string>& share : flat)
        for (std::size_t at = 0; at < share.size(); ++i) {
            Word& w = words_[i];
            w.stems[0] = numberStem(share[at++]);
            w.stems[1] = kNoStem;
            w.rootsAt = std::uint32_t(roots_.size());
            const std::size_t count = std::uint8_t(share[at++][0]);
            for (std::size_t r = 0; r < count; ++r)
                if (const std::uint32_t n = numberStem(share[at++]); n != w.stems[0])
                    roots_.push_back(n);
            w.rootCount = std::uint8_t(roots_.size() - w.rootsAt);
        }
    prepared_ = true;
}

void WordList::applyWordNet(const Glosses& glosses)
{
    // What needs no WordNet may have been worked out while it was read.
    if (!prepared_)
        prepareRoots();
    // What WordNet adds, word by word: whether it is dropped, the stem of its
    // first base form whose stem is another (WENT's is GO's), the root of its
    // spelling variants.
    std::vector<char> drop(words_.size(), 0);
    std::vector<std::string> lemmaStem(words_.size()), variant(words_.size());
    shareOut(words_.size(), [&](std::size_t, std::size_t from, std::size_t to) {
        Stemmer stemmer;
        for (std::size_t i = from; i < to; ++i) {
            Word& w = words_[i];
            const std::string word = lower(w.text);
            const std::vector<std::string> lemmas = glosses.empty() ? std::vector<std::string>() : glosses.lemmasOf(word);
            w.known = std::any_of(lemmas.begin(), lemmas.end(), [&](const std::string& l) { return !glosses.properOnly(l); });
            // The exclusion list was applied as the list was read.
            drop[i] = answerrules::wordNetFindsUnfit(word, lemmas, glosses)
                || (!glosses.empty() && !w.known && !answerrules::definable(word, lemmas, w.level, glosses));
            if (drop[i])
                continue;
            const std::string& own = stems_[w.stems[0]];
            for (const std::string& l : lemmas)
                if (l != word) {
                    std::string s = stemmer.stem(l);
                    if (s != own) {
                        lemmaStem[i] = std::move(s);
                        break;
                    }
                }
            for (const std::string& l : lemmas)
                if (std::string v = glosses.variantOf(l); !v.empty()) {
                    variant[i] = variantRoot(v);
                    break;
                }
        }
    });
    // Numbered in one pass that also leaves out the words dropped; a
    // compound root that is the base form's stem is no other root.
    std::vector<std::uint32_t> roots;
    roots.reserve(roots_.size() + words_.size() / 8);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < words_.size(); ++i) {
        if (drop[i])
            continue;
        Word& w = words_[i];
        w.stems[1] = lemmaStem[i].empty() ? kNoStem : numberStem(lemmaStem[i]);
        const std::uint32_t from = w.rootsAt;
        w.rootsAt = std::uint32_t(roots.size());
        for (std::uint32_t r = from; r < from + w.rootCount; ++r)
            if (roots_[r] != w.stems[1])
                roots.push_back(roots_[r]);
        if (!variant[i].empty())
            roots.push_back(numberStem(variant[i]));
        w.rootCount = std::uint8_t(std::min<std::size_t>(roots.size() - w.rootsAt, 255));
        roots.resize(w.rootsAt + w.rootCount);
        if (kept != i)
            words_[kept] = std::move(w);
        ++kept;
    }
    words_.resize(kept);
    words_.shrink_to_fit();
    roots.shrink_to_fit();
    roots_ = std::move(roots);
    // From here on a part is a word of the list as it stands.
    std::vector<std::uint64_t>().swap(partLevels_);
    // stems_ keeps its room: it grew in the reading thread, whose heap would
    // keep the pages of a block freed at its top.
}

namespace {

std::uint64_t stemHash(std::string_view s)
{
    std::uint64_t h = 1469598103934665603ULL;
    for (char ch : s)
        h = (h ^ std::uint8_t(ch)) * 1099511628211ULL;
    return h ^ (h >> 31);
}

} // namespace

std::uint32_t WordList::findStem(std::string_view stem) const
{
    if (stemSlots_.empty())
        return kNoStem;
    const std::size_t mask = stemSlots_.size() - 1;
    for (std::size_t at = stemHash(stem) & mask;; at = (at + 1) & mask) {
        const std::uint32_t slot = stemSlots_[at];
        if (slot == 0)
            return kNoStem;
        if (stems_[slot - 1] == stem)
            return slot - 1;
    }
}

std::uint32_t WordList::numberStem(const std::string& stem)
{
    if (const std::uint32_t n = findStem(stem); n != kNoStem)
        return n;
    if (2 * (stems_.size() + 1) > stemSlots_.size()) {
        std::vector<std::uint32_t> wider(2 * stemSlots_.size(), 0);
        for (std::uint32_t slot : stemSlots_)
            if (slot != 0) {
                std::size_t at = stemHash(stems_[slot - 1]) & (wider.size() - 1);
                while (wider[at] != 0)
                    at = (at + 1) & (wider.size() - 1);
                wider[at] = slot;
            }
        stemSlots_ = std::move(wider);
    }
    stems_.push_back(stem);
    std::size_t at = stemHash(stem) & (stemSlots_.size() - 1);
    while (stemSlots_[at] != 0)
        at = (at + 1) & (stemSlots_.size() - 1);
    stemSlots_[at] = std::uint32_t(stems_.size());
    return std::uint32_t(stems_.size() - 1);
}

std::vector<std::uint32_t> WordList::rootNumbersOf(std::string_view word) const
{
    std::vector<std::uint32_t> out;
    if (const auto i = find(word)) {
        const Word& w = words_[*i];
        for (std::uint32_t s : w.stems)
            if (s != kNoStem)
                out.push_back(s);
        const auto more = extraRoots(w);
        out.insert(out.end(), more.begin(), more.end());
        return out;
    }
    for (const std::string& r : rootsOf(word))
        if (const auto n = rootNumber(r))
            out.push_back(*n);
    return out;
}

std::optional<std::uint32_t> WordList::rootNumber(const std::string& root) const
{
    const std::uint32_t n = findStem(root);
    return n == kNoStem ? std::nullopt : std::optional<std::uint32_t>(n);
}

std::vector<std::string> WordList::rootsOf(std::string_view word, bool quotation) const
{
    std::vector<std::string> out;
    if (const auto i = find(word); i && !quotation) {
        for (std::uint32_t n : rootNumbersOf(word))
            out.push_back(stems_[n]);
        return out;
    }
    Stemmer stemmer;
    const std::string w = lower(word);
    out.push_back(stemmer.stem(w));
    for (std::string& r : answerrules::compoundRoots(w, [this](std::string_view p) { return partLevel(p); }, stemmer,
                                                     quotation))
        if (r != out[0])
            out.push_back(std::move(r));
    if (const auto i = find(word))
        for (std::uint32_t n : rootNumbersOf(word))
            if (std::find(out.begin(), out.end(), stems_[n]) == out.end())
                out.push_back(stems_[n]);
    return out;
}

std::array<std::uint32_t, 2> WordList::stemsOf(std::string_view word) const
{
    if (const auto i = find(word))
        return {words_[*i].stems[0], words_[*i].stems[1]};
    Stemmer stemmer;
    return {findStem(stemmer.stem(lower(word))), kNoStem};
}

namespace {

struct ExclusionList {
    std::unordered_set<std::string> words;
    std::vector<std::string> roots;   // *root*: no word may hold one
    std::vector<std::string> starts;  // start*: no word may begin with one
};

const ExclusionList& exclusionList()
{
    // Parsed on the first call only; the language guarantees a single initialisation even when
    // several threads arrive together.
    static const ExclusionList list = [] {
        ExclusionList out;
        std::string_view rest(kExcludedWords);
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            std::string line(rest.substr(0, end));
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            // Without a '#', find gives npos and the whole line stays. The comment is cut before
            // trimming so that blanks in front of the '#' go as well.
            line = line.substr(0, line.find('#'));
            while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t'))
                line.pop_back();
            line = lower(line);
            // Tested before the start* form, as *root* ends with a star too: "*abc*" gives the
            // root abc and "abc*" the start abc. The size checks keep out an empty root or start,
            // which would match every word.
            if (line.size() > 2 && line.front() == '*' && line.back() == '*')
                out.roots.push_back(line.substr(1, line.size() - 2));
            else if (line.size() > 1 && line.back() == '*')
                out.starts.push_back(line.substr(0, line.size() - 1));
            else if (!line.empty())
                out.words.insert(line);
        }
        return out;
    }();
    return list;
}

} // namespace

bool WordList::isExcluded(std::string_view word)
{
    const ExclusionList& list = exclusionList();
    // The exact match is one hash lookup; the roots and starts are tried one by one, so the cost
    // of a word that is not excluded grows with their number.
    if (list.words.count(std::string(word)))
        return true;
    for (const std::string& root : list.roots)
        if (word.find(root) != std::string_view::npos)
            return true;
    for (const std::string& start : list.starts)
        if (word.starts_with(start))
            return true;
    return false;
}
