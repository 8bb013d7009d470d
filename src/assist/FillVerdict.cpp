#include "FillVerdict.h"
#include "Relaxation.h"
#include "puzzle/PuzzleBuilder.h"

#include <algorithm>

namespace {

// The commonest words, those a fill of common words holds.
constexpr int kCommonLevel = 50;
// The widest level the autofill takes words from.
constexpr int kWidestLevel = 80;
// The work a solve may take, in columns priced: a pivot prices every column,
// so that a relaxation of many words gets fewer pivots. A quotation's
// relaxation with the common words needs a few hundred pivots over some
// 40000 words; one that runs out is taken as unsolved, so that the verdict
// errs towards "no", and is the same on any machine. The two solves take a
// fifth of a second together on a loaded machine of today.
constexpr double kCommonWork = 14e6;
constexpr double kWidestWork = 8e6;
constexpr long kFewestPivots = 100;
// Answers longer than this on average are few, and the relaxation shares
// their letters out in fractions that whole words seldom match: there a
// solution of common words is no promise of a fill.
constexpr int kLongestAverage = 12;

} // namespace

QString verdictText(FillVerdict verdict)
{
    switch (verdict) {
    case FillVerdict::Common: return QStringLiteral("fills with common words");
    case FillVerdict::Rare: return QStringLiteral("needs rare words");
    case FillVerdict::NoFill: break;
    }
    return QStringLiteral("no fill");
}

QuotationFill::QuotationFill(const QString& quotation, const WordList& words) : words_(words)
{
    const QByteArray kept = collectQuotation({quotation});
    std::string word;
    auto endWord = [&] {
        if (word.size() >= 4) {
            held_.push_back(word);
            for (std::uint32_t s : words_.stemsOf(word))
                if (s != WordList::kNoStem)
                    stems_.push_back(s);
        }
        word.clear();
    };
    for (const char ch : kept) {
        if (ch >= 'A' && ch <= 'Z') {
            ++counts_[std::size_t(ch - 'A')];
            ++letters_;
            word += ch;
        } else {
            endWord();
        }
    }
    endWord();
    std::sort(stems_.begin(), stems_.end());
    // The words are read once for every acrostic tried.
    const int widest = std::min(kWidestLevel, WordList::levels().back());
    for (std::size_t l = 0; l < 26; ++l) {
        if (counts_[l] == 0)
            continue;
        const auto [first, end] = words_.prefixRange(std::string(1, char('A' + l)));
        for (std::size_t i = first; i < end; ++i) {
            const WordList::Word& w = words_.words()[i];
            if (w.level > widest || w.text.size() < 3)
                continue;
            const LetterCounts rest = countLetters(std::string_view(w.text).substr(1));
            bool fits = true;
            for (std::size_t k = 0; k < 26 && fits; ++k)
                fits = rest[k] <= counts_[k];
            if (fits && !forbidden(w))
                candidates_[l].push_back({rest, w.level});
        }
    }
}

FillVerdict QuotationFill::verdict(const std::string& acrostic) const
{
    std::array<int, 26> firsts{};
    std::array<int, 26> pool = counts_;
    for (const char ch : acrostic) {
        if (ch < 'A' || ch > 'Z')
            return FillVerdict::NoFill;
        const std::size_t l = std::size_t(ch - 'A');
        ++firsts[l];
        if (--pool[l] < 0)
            return FillVerdict::NoFill;
    }
    if (acrostic.empty())
        return FillVerdict::NoFill;
    const bool shortEnough = letters_ <= kLongestAverage * int(acrostic.size());
    if (shortEnough && solve(firsts, pool, kCommonLevel, kCommonWork) == filltree::Relaxation::Status::Optimal)
        return FillVerdict::Common;
    // "No fill" only where the relaxation proves it: a solve that ran out of
    // pivots has proven nothing, and is no promise either way.
    switch (solve(firsts, pool, kWidestLevel, kWidestWork)) {
    case filltree::Relaxation::Status::Infeasible:
        return FillVerdict::NoFill;
    case filltree::Relaxation::Status::Optimal:
    case filltree::Relaxation::Status::OutOfPivots:
        break;
    }
    return FillVerdict::Rare;
}

filltree::Relaxation::Status QuotationFill::solve(const std::array<int, 26>& firsts, const std::array<int, 26>& pool,
                                                  int maxLevel, double work) const
{
    // Rows: each first letter's clues, then each letter the pool holds.
    std::array<int, 26> firstRow{}, letterRow{};
    std::vector<double> rhs;
    for (std::size_t l = 0; l < 26; ++l) {
        firstRow[l] = firsts[l] > 0 ? int(rhs.size()) : -1;
        if (firsts[l] > 0)
            rhs.push_back(firsts[l]);
    }
    for (std::size_t l = 0; l < 26; ++l) {
        letterRow[l] = pool[l] > 0 ? int(rhs.size()) : -1;
        if (pool[l] > 0)
            rhs.push_back(pool[l]);
    }
    filltree::Relaxation lp(std::move(rhs));
    std::vector<std::pair<int, int>> entries;
    for (std::size_t l = 0; l < 26; ++l) {
        if (firsts[l] == 0)
            continue;
        for (const Candidate& c : candidates_[l]) {
            if (c.level > maxLevel)
                continue;
            bool fits = true;
            for (std::size_t k = 0; k < 26 && fits; ++k)
                fits = c.rest[k] <= pool[k];
            if (!fits)
                continue;
            entries.clear();
            entries.push_back({firstRow[l], 1});
            for (std::size_t k = 0; k < 26; ++k)
                if (c.rest[k])
                    entries.push_back({letterRow[k], c.rest[k]});
            // Whether the rows can be met is all that is asked: without
            // costs the solve ends with its first phase.
            lp.addColumn(0, entries);
        }
    }
    const long pivots = std::max(kFewestPivots, long(work / double(std::max<std::size_t>(1, lp.columns()))));
    return lp.solve(pivots);
}

bool QuotationFill::forbidden(const WordList::Word& w) const
{
    for (const std::uint32_t s : w.stems)
        if (s != WordList::kNoStem && std::binary_search(stems_.begin(), stems_.end(), s))
            return true;
    for (const std::string& q : held_)
        if (w.text.size() >= q.size() && w.text.find(q) != std::string::npos)
            return true;
    return false;
}
