/*
 * Offers words that could complete a clue's answer and, once one is picked, assigns cells for its
 * remaining letters. suggestWords narrows the sorted word list to the range starting with the
 * letters so far, filters it by the letter pool and the answer guard, then ranks what is left.
 * takeSuggestion checks its word against the record again, so it does not rely on the list having
 * been made from the same state.
 */
#include "Suggestions.h"
#include "puzzle/Acrostic.h"
#include "puzzle/Answers.h"
#include "puzzle/CellChoice.h"
#include "AnswerRules.h"
#include "LetterPool.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

namespace {

// Levels grouped as the autofill tries them: a word of a wider group comes
// after every word of a narrower one.
int commonness(int level)
{
    // Levels 40 and 50 both give 1, so between two such words length decides, not level.
    return level <= 35 ? 0 : level <= 50 ? 1 : level <= 60 ? 2 : level <= 70 ? 3 : 4;
}

bool hasGap(const PuzzleRecord& rec, int clue)
{
    return assignedLetters(rec, clue) != int(answerText(rec, clue).size());
}

} // namespace

int targetLength(const PuzzleRecord& rec, int clue)
{
    const LetterPool pool = letterPoolOf(rec);
    // The clue itself must count as open: it is already in the pool's count if it holds only its
    // first letter, otherwise one is added.
    const int open = pool.cluesWithOnlyFirstLetter + (holdsOnlyFirstLetter(rec, clue) ? 0 : 1);
    // Adding half the divisor rounds to the nearest whole: 53 pool letters over 8 open clues give
    // (53 + 4) / 8 = 7.
    return int(answerText(rec, clue).size()) + (open > 0 ? (pool.total + open / 2) / open : 0);
}

std::vector<Suggestion> suggestWords(const PuzzleRecord& rec, const WordList& words, int clue, std::size_t limit,
                                     const std::unordered_set<std::string>& refused)
{
    std::vector<Suggestion> out;
    if (clue < 1 || clue > kMaxClues || rec.answer(clue + 100) == 0 || hasGap(rec, clue))
        return out;
    const std::string prefix = answerText(rec, clue);
    if (prefix.find('?') != std::string::npos)
        return out;
    std::unordered_set<std::string> others;
    for (int other : cluesWithFirstLetter(rec))
        if (other != clue)
            others.insert(answerText(rec, other));
    const LetterPool pool = letterPoolOf(rec);
    const int target = targetLength(rec, clue);
    // The other answers that are words already keep theirs apart, as the
    // quotation's words do.
    std::vector<std::string> given;
    for (const std::string& a : others)
        if (words.find(a))
            given.push_back(a);
    const answerrules::AnswerGuard guard(words, answerrules::quotationWordsOf(rec), given);

    const auto [first, last] = words.prefixRange(prefix);
    for (std::size_t i = first; i < last; ++i) {
        const WordList::Word& w = words.words()[i];
        if (w.text.size() <= prefix.size() || w.text.size() < 3 || others.count(w.text) || refused.count(w.text))
            continue;
        LetterCounts need{};
        bool fits = true;
        for (std::size_t k = prefix.size(); k < w.text.size() && fits; ++k) {
            const std::size_t l = std::size_t(w.text[k] - 'A');
            // Only letters after the prefix are counted, and the loop stops at the first one the
            // pool cannot supply.
            fits = ++need[l] <= pool.counts[l];
        }
        if (fits && !guard.forbids(w))
            out.push_back({w.text, w.level});
    }
    // The word itself comes last in the key, so ties in group and distance fall in alphabetical
    // order: with target 7, lengths 6 and 8 rank alike.
    auto key = [target](const Suggestion& s) {
        return std::tuple(commonness(s.level), std::abs(int(s.word.size()) - target), s.word);
    };
    std::sort(out.begin(), out.end(), [&](const Suggestion& a, const Suggestion& b) { return key(a) < key(b); });
    // Cut only after sorting, so the limit drops the lowest-ranked words.
    if (out.size() > limit)
        out.resize(limit);
    return out;
}

std::vector<CellPos> takeSuggestion(PuzzleRecord& rec, int clue, const std::string& word)
{
    const std::string prefix = answerText(rec, clue);
    if (rec.answer(clue + 100) == 0 || hasGap(rec, clue) || word.size() <= prefix.size()
        || word.compare(0, prefix.size(), prefix) != 0 || word.size() > std::size_t(kMaxClues))
        return {};
    // All cells are chosen before the first is assigned; an empty choice leaves the loop nothing
    // to do.
    const std::vector<CellPos> cells = chooseCells(rec, clue, std::string_view(word).substr(prefix.size()));
    for (const CellPos& p : cells)
        assignCellToClue(rec, clue, p.col, p.row);
    return cells;
}
