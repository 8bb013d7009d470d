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
// What a contraction runs onto a word of the quotation.
constexpr std::string_view kContractions[] = {"nt", "ll", "ve", "re"};

constexpr std::size_t kShortestPart = 3;

void addRoot(std::vector<std::string>& roots, std::string root)
{
    if (root.size() >= kShortestRoot && std::find(roots.begin(), roots.end(), root) == roots.end())
        roots.push_back(std::move(root));
}

} // namespace

std::vector<std::string> compoundRoots(std::string_view word, const LevelOf& levelOf, Stemmer& stemmer, bool quotation)
{
    auto isPart = [&](std::string_view part) {
        return part.size() >= kShortestPart && levelOf(part) <= (part.size() < kShortestRoot ? kShortPartLevel : kPartLevel);
    };
    std::vector<std::string> roots;
    for (std::size_t cut = kShortestPart; cut + kShortestPart <= word.size(); ++cut) {
        const std::string_view head = word.substr(0, cut), tail = word.substr(cut);
        if (std::max(head.size(), tail.size()) < kShortestRoot || !isPart(head) || !isPart(tail))
            continue;
        if (head.size() >= kShortestRoot)
            addRoot(roots, stemmer.stem(head));
        if (tail.size() >= kShortestRoot)
            addRoot(roots, stemmer.stem(tail));
    }
    for (std::string_view root : kGrowingRoots)
        if (word.size() > root.size() && word.starts_with(root))
            addRoot(roots, std::string(root));
    if (!quotation)
        return roots;
    for (std::string_view end : kContractions)
        if (word.size() >= kShortestRoot + end.size() && word.ends_with(end)
            && isPart(word.substr(0, word.size() - end.size())))
            addRoot(roots, stemmer.stem(word.substr(0, word.size() - end.size())));
    if (!isPart(word))
        for (std::size_t cut = kShortestRoot; cut < word.size(); ++cut)
            if (isPart(word.substr(0, cut)))
                addRoot(roots, stemmer.stem(word.substr(0, cut)));
    return roots;
}

bool shareRoot(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    return std::any_of(a.begin(), a.end(), [&](const std::string& r) {
        return !r.empty() && std::find(b.begin(), b.end(), r) != b.end();
    });
}

bool clashesWithQuotationWord(std::string_view answer, const std::vector<std::string>& answerRoots,
                              std::string_view word, const std::vector<std::string>& wordRoots)
{
    if (word.size() < kShortestRoot)
        return false;
    if (answer.find(word) != std::string_view::npos || shareRoot(answerRoots, wordRoots))
        return true;
    for (const std::string& r : wordRoots)
        if (r.size() >= kShortestRoot && answer.find(r) != std::string_view::npos)
            return true;
    return false;
}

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
    if (!word.empty())
        out.push_back(word);
    return out;
}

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

AnswerGuard::AnswerGuard(const WordList& words, const std::vector<std::string>& quotation,
                         const std::vector<std::string>& given)
    : words_(words), given_(given)
{
    for (const std::string& a : given)
        for (std::uint32_t r : words.rootNumbersOf(a))
            roots_.push_back(r);
    std::sort(roots_.begin(), roots_.end());
    for (const std::string& q : quotation)
        if (q.size() >= kShortestRoot) {
            std::string text = q;
            for (char& ch : text)
                if (ch >= 'A' && ch <= 'Z')
                    ch = char(ch - 'A' + 'a');
            quotation_.push_back({std::move(text), words.rootsOf(q, true)});
        }
}

bool AnswerGuard::forbids(const WordList::Word& w) const
{
    auto given = [&](std::uint32_t r) { return std::binary_search(roots_.begin(), roots_.end(), r); };
    for (std::uint32_t s : w.stems)
        if (s != WordList::kNoStem && given(s))
            return true;
    for (std::uint32_t r : words_.extraRoots(w))
        if (given(r))
            return true;
    for (const std::string& a : given_)
        if (a.find(w.text) != std::string::npos || w.text.find(a) != std::string::npos)
            return true;
    if (quotation_.empty())
        return false;
    std::string answer = w.text;
    for (char& ch : answer)
        ch = char(ch - 'A' + 'a');
    const std::vector<std::string> roots = words_.rootsOf(w.text);
    for (const QuotationWord& q : quotation_)
        if (clashesWithQuotationWord(answer, roots, q.text, q.roots))
            return true;
    return false;
}

bool failsBreakfastTest(const std::string& word, const std::vector<std::string>& lemmas, const Glosses& glosses)
{
    return WordList::isExcluded(word) || std::any_of(lemmas.begin(), lemmas.end(), [&](const std::string& l) {
               return glosses.offensive(l) || glosses.unfit(l);
           });
}

bool definable(const std::vector<std::string>& lemmas, int level, const Glosses& glosses)
{
    constexpr int kCommonLevel = 35;
    return level <= kCommonLevel
        || std::any_of(lemmas.begin(), lemmas.end(), [&](const std::string& l) { return !glosses.properOnly(l); });
}

} // namespace answerrules
