#pragma once
#include "Relaxation.h"
#include "WordList.h"

#include <QString>
#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// A quick judgement, before any puzzle is built, of whether the autofill can
// fill a quotation under an acrostic: the linear relaxation of the fill
// (every word of a first letter a column, every letter of the pool a row)
// solved once with the common words only and once with every word the fill
// may use. Where the relaxation has no solution no fill exists; where it has
// one a fill of common words very likely exists, when the answers average
// 12 letters or fewer; every other solution says only that rare words are
// needed, and a fill may still not exist.
enum class FillVerdict { Common, Rare, NoFill };

// "fills with common words", "needs rare words", "no fill".
QString verdictText(FillVerdict verdict);

// The quotation's letters and the words no answer may use (those that share
// a stem with a word of four letters or more of the quotation, or hold one),
// worked out once for every acrostic tried on it.
class QuotationFill {
public:
    QuotationFill(const QString& quotation, const WordList& words);

    // The letters A..Z of the quotation as a puzzle keeps them.
    int letters() const { return letters_; }
    const std::array<int, 26>& counts() const { return counts_; }
    // The verdict for an acrostic of letters A..Z only; NoFill when the
    // quotation lacks one of its letters. Each solve is held to a number of
    // pivots that keeps the two under a fifth of a second. A common-word
    // solve that runs out promises nothing ("needs rare words" at best), and
    // "no fill" is said only where the relaxation proves it.
    FillVerdict verdict(const std::string& acrostic) const;

private:
    filltree::Relaxation::Status solve(const std::array<int, 26>& firsts, const std::array<int, 26>& pool,
                                       int maxLevel, double work) const;
    bool forbidden(const WordList::Word& w) const;

    // A word that may answer a clue of its first letter: its letters after
    // the first fit the whole quotation.
    struct Candidate {
        LetterCounts rest;
        int level;
    };
    const WordList& words_;
    std::array<std::vector<Candidate>, 26> candidates_;  // by first letter
    std::array<int, 26> counts_{};
    int letters_ = 0;
    std::vector<std::string> held_;     // no answer may hold one of these
    std::vector<std::uint32_t> stems_;  // nor share one of these stems (sorted)
};
