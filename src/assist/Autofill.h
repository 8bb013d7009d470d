#pragma once
#include "WordList.h"
#include "puzzle/PuzzleRecord.h"

#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

// Autofill: an answer for every clue that holds only its first letter, such
// that every free letter of the quotation is used exactly once, every answer
// is a word of the list of at least 3 letters, and the answers keep the
// rules of answerrules: no two share a root or hold one another, none holds
// a word of the quotation of four letters or more or a root of one, or
// shares a root with one (the list itself holds no word that fails the
// breakfast-table or the definition test). Common words are preferred over
// the fill as a whole: the searches of common words come first, so that rare
// words come in only where those cannot finish, and the fill found is then
// made commoner answer by answer (how few rare words it keeps is not
// proven). The search counts its steps and never reads the clock for a
// choice, so the fill is the same on any machine and with any number of
// threads.

struct FillAnswer {
    int clue = 0;
    std::string word;  // the whole answer, its first letter included
};

struct FillSearch {
    // TimedOut: no fill was found before the search gave up (outerLimit
    // says whether the wall clock ended it); Cancelled: the caller asked the
    // search to stop.
    enum class Outcome { Filled, NothingToFill, NoFill, TimedOut, Cancelled };
    Outcome outcome = Outcome::NoFill;
    std::vector<FillAnswer> answers;
    long steps = 0;     // search nodes visited, over all levels tried
    int widestLevel = 0;  // the widest level the fill needed
    std::chrono::milliseconds budget{0};  // the outer limit it ran under
    // The outer limit ended the search (for a fill: the improving of it),
    // rather than its own counted steps.
    bool outerLimit = false;

    // What the optimising search, when asked for, made of the fill.
    // StepBound: its nodes were spent; OuterLimit: the wall clock stopped it.
    enum class Optimality { NotSought, Proven, StepBound, OuterLimit, Unavailable };
    Optimality optimality = Optimality::NotSought;
    long cost = -1;        // of the answers, by wordCost
    long lowerBound = -1;  // no fill costs less; -1 when not known
    bool firstFill = true; // the fast searches' fill, before any optimising
    int rareWords = 0;     // answers rarer than kRareLevel
    // The fewest answers rarer than kRareLevel the cheapest fill may hold,
    // as far as the search has proven.
    int rareAtLeast = 0;
    long optimiseNodes = 0;  // branch-and-bound nodes the optimising search took
};

// The level the optimising search's figures count rare words above.
constexpr int kRareLevel = 50;

// One answer letter placed by a fill, so that it can be taken back.
struct PlacedLetter {
    int answerIndex = 0;
    CellPos cell;
};

struct AutofillResult {
    FillSearch search;
    std::vector<PlacedLetter> placed;  // empty unless the record was changed
    QString message;                   // what to tell the constructor
};

// What an answer costs a fill, which autofill keeps as low as it can over
// the fill as a whole: nothing for the commonest words (level 35 or below), a
// little more to level 50, and so much more beyond that one answer of level
// 70 costs more than any fill of words of level 50 or commoner. A word
// WordNet does not know, so that no definition can be offered, costs a little
// extra.
int wordCost(int level, bool known);

// Shared between a search running in a worker and the thread that started it.
struct FillControl {
    std::atomic<bool> cancel{false};  // set from any thread; the search stops soon after
    std::atomic<int> progress{0};     // 0..1000, rises as the search goes on
};

// The optimising search's step bound in the window and for --make:
// branch-and-bound nodes, under a minute's work on two cores for the
// hardest pools the benchmark holds.
inline constexpr long kOptimiseNodes = 4000;

struct FillOptions {
    std::chrono::milliseconds budget = std::chrono::seconds(5);  // the outer wall-clock limit
    FillControl* control = nullptr;                              // may be null
    std::unordered_set<std::string> refused;                     // upper-case words never to use
    // Answer sets already given (each: the filled answers in clue order);
    // the fill returned shares at most half of its answers with each.
    std::vector<std::vector<std::string>> avoid;
    int threads = 0;  // 0 = as many as the machine has
    // After the first fill, the branch-and-bound search for the cheapest fill
    // goes on for at most this many nodes (0: not at all); where the fast
    // searches find nothing it proves whether a fill exists.
    long optimiseNodes = 0;
    // Its outer wall-clock limit, which only stops it (reported as such).
    std::chrono::milliseconds optimiseBudget = std::chrono::seconds(300);
    // The whole program in one solve rather than the ladder of levels: CBC
    // alone, for comparison.
    bool optimiseWhole = false;
    // Called from the searching thread with the first fill and then with
    // every cheaper one the optimising search finds.
    std::function<void(const FillSearch&)> better;
};

// Looks for a fill of the record's free letters; the record is not changed.
// Safe to run in a worker on a copy of the record: it reads the word list
// only and shares nothing else.
FillSearch findFill(const PuzzleRecord& record, const WordList& words, const FillOptions& options);
FillSearch findFill(const PuzzleRecord& record, const WordList& words,
                    std::chrono::milliseconds budget = std::chrono::seconds(5));

// Finds a fill and writes it into the record; when none is found the record
// is left exactly as it was.
AutofillResult autofill(PuzzleRecord& record, const WordList& words, const FillOptions& options);
AutofillResult autofill(PuzzleRecord& record, const WordList& words,
                        std::chrono::milliseconds budget = std::chrono::seconds(5));

// Writes the fill a search found into the record, as autofill does after its
// search, so that a search run in a worker on a copy of the record can be
// applied on the interface thread. A search that did not fill, or whose
// letters are no longer free in the record, changes nothing and says so.
AutofillResult applyFill(PuzzleRecord& record, const FillSearch& search);

// Takes back the letters of a fill that are still where the fill put them.
void undoFill(PuzzleRecord& record, const std::vector<PlacedLetter>& placed);
