#include "Autofill.h"
#include "AnswerRules.h"
#include "puzzle/Answers.h"
#include "puzzle/CellChoice.h"
#include "FillImprove.h"
#include "FillProgram.h"
#include "FillState.h"
#include "FillTree.h"
#include "GuidedFill.h"
#include "LetterPool.h"
#include "puzzle/Acrostic.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_set>
#ifdef __linux__
#include <sched.h>
#endif

using namespace filltree;

int wordCost(int level, bool known)
{
    const int rarity = level <= 35 ? 0 : level <= 40 ? 1 : level <= 50 ? 2 : level <= 55 ? 20 : level <= 60 ? 40
        : level <= 70 ? 400 : level <= 80 ? 800 : 1600;
    return rarity + (known ? 0 : 3);
}

namespace {

// The cores this process may run on (taskset narrows them), at least one.
std::size_t usableCores()
{
#ifdef __linux__
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::size_t(std::max(1, CPU_COUNT(&set)));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

// Each search holds lists of its own, and a fill seldom needs more than the
// first few searches: more threads than this would cost memory for little.
constexpr std::size_t kMostThreads = 4;

std::size_t usableThreads(const FillOptions& options)
{
    return std::min(kMostThreads, options.threads > 0 ? std::size_t(options.threads) : usableCores());
}

// The free letters, counted exactly (no 127 cap).
LetterCounts freeLetters(const PuzzleRecord& rec)
{
    LetterCounts pool{};
    for (int c = 1; c <= rec.columnCount; ++c)
        for (int r = 1; r <= rec.rowCount; ++r)
            if (isFreeLetterCell(rec, c, r))
                pool[std::size_t(rec.sol(c, r) - 'A')] = std::uint8_t(std::min(255, pool[std::size_t(rec.sol(c, r) - 'A')] + 1));
    return pool;
}

// Orders of the branches, each of which finds fills the others miss: the
// even order weighs a word's length off the pool's need and its use of the
// letters the pool has most to spare about evenly; the letter-led order lets
// the letters lead; the long orders hold to the length the pool needs, with
// the letters weighing more or much more. The classic order of the widest
// searches weighs both less.
struct Order {
    double length, rich;
};
constexpr Order kEven{3.0, 20.0};
constexpr Order kLetterLed{4.0, 50.0};
constexpr Order kLong{6.0, 30.0};
constexpr Order kLongLetterLed{6.0, 80.0};
constexpr Order kClassic{2.0, 10.0};
constexpr int kAnyRare = INT_MAX;
constexpr int kWidest = INT_MAX;  // a plan of every level the list has

// One search of the first fill: the words it may use, the order of its
// branches and the steps it may take. Counted, not timed, so that the fill
// is the same on any machine.
struct Plan {
    int maxLevel;
    int maxRare;  // words rarer than level 60 it may use
    double levelWeight;
    Order order;
    std::uint32_t seed;
    long steps;
    bool guided = false;  // led by the linear relaxation
};

// In order of preference: the first that finds a fill gives it. A search
// that will find a fill mostly finds it within a few hundred steps, and one
// that does not seldom finds it later, so each has few steps, and the
// others, with other orders and draws, try instead. Measured on the
// benchmark's quotations, so that a fill of 250 letters takes well under a
// second on two cores. The word rules (no shared root, no quotation word or
// its root held, no word that fails the breakfast-table or definition test)
// leave fewer words, so two of the searches at level 60 take more steps.
// Some pools (one whose free letters lean to F, H and W) hold no fill of
// level 50 and no fill that a word-by-word order finds with few rare words:
// the search led by the linear relaxation finds one with one rare word.
// Where it finds none either, a search of at most five rare words comes
// before the last, which weighs the words' levels little and takes many
// steps, for pools nothing else can finish.
constexpr Plan kPlans[] = {
    {50, kAnyRare, 0.1, kEven, 2, 3000},
    {50, kAnyRare, 0.1, kLetterLed, 1, 3000},
    {60, kAnyRare, 0.1, kEven, 1, 10000},
    {60, kAnyRare, 0.1, kLetterLed, 2, 10000},
    {60, kAnyRare, 0.1, kLong, 2, 3000},
    {60, kAnyRare, 0.1, kLongLetterLed, 1, 3000},
    {kWidest, 1, 0.1, kLetterLed, 2, 3000},
    {kWidest, 2, 0.1, kLetterLed, 1, 3000},
    {kWidest, kAnyRare, 0.1, kClassic, 1, 3000},
    {kWidest, 1, 0.1, kLetterLed, 8, 30000, true},
    {kWidest, 5, 0.1, kLetterLed, 1, 20000},
    {kWidest, kAnyRare, 0.02, kClassic, 1, 150000},
};

struct PlanOutcome {
    Search::Result result = Search::Result::Stopped;
    std::vector<Group> groups;
    std::vector<std::vector<std::uint32_t>> picked;
    long steps = 0;
};

// The branch-and-bound search for the cheapest fill, on from the fill the
// fast searches found (if any): each cheaper fill goes to options.better as
// it comes, and what it ends with is the result.
void optimise(FillSearch& result, const std::vector<std::vector<int>>& cluesOf,
              const std::vector<std::vector<Candidate>>& fitting, const LetterCounts& pool, const Limits& limits,
              int open, const FillOptions& options)
{
    std::vector<ProgramGroup> groups;
    std::vector<Group> clueGroups;  // the clues only, for the rules' check
    std::vector<std::size_t> letterOf;
    for (std::size_t l = 0; l < 26; ++l)
        if (!cluesOf[l].empty()) {
            groups.push_back({int(cluesOf[l].size()), fitting[l]});
            clueGroups.emplace_back().clues = cluesOf[l];
            letterOf.push_back(l);
        }
    const auto groupOf = [&](char first) {
        return std::size_t(std::find(letterOf.begin(), letterOf.end(), std::size_t(first - 'A')) - letterOf.begin());
    };
    FillProgram::Picks start;
    long startCost = -1;
    if (result.outcome == FillSearch::Outcome::Filled) {
        start.resize(groups.size());
        startCost = 0;
        for (const FillAnswer& a : result.answers) {
            const std::size_t g = groupOf(a.word[0]);
            const auto it = std::find_if(groups[g].words.begin(), groups[g].words.end(),
                                         [&](const Candidate& c) { return *c.text == a.word; });
            if (it == groups[g].words.end()) {
                start.clear();
                startCost = -1;
                break;
            }
            start[g].push_back(it->word);
            startCost += it->cost;
        }
    }
    // Every rule the searches keep, asked of a solution word by word as the
    // searches ask it: the pick it clashes with, and itself.
    const std::vector<Candidate> none;
    auto check = [&](const std::vector<const Candidate*>& words) -> std::optional<std::pair<std::size_t, std::size_t>> {
        FillState state(clueGroups, pool, none, limits);
        for (std::size_t i = 0; i < words.size(); ++i) {
            state.setCutAt(INT_MAX);
            if (state.clashesWhole(*words[i]))
                return std::pair<std::size_t, std::size_t>{std::size_t(std::min<int>(state.cutAt(), int(i))), i};
            state.take(groupOf((*words[i]->text)[0]), *words[i]);
        }
        return std::nullopt;
    };
    const auto toSearch = [&](const FillProgram::Result& r, FillSearch& out) {
        out.answers.clear();
        out.widestLevel = 0;
        out.rareWords = 0;
        for (std::size_t g = 0; g < r.picked.size(); ++g) {
            // The words of a group go to its clues in the order of the list.
            std::vector<const Candidate*> words;
            for (std::uint32_t w : r.picked[g])
                words.push_back(&*std::find_if(groups[g].words.begin(), groups[g].words.end(),
                                               [w](const Candidate& c) { return c.word == w; }));
            std::sort(words.begin(), words.end(), [](const Candidate* a, const Candidate* b) { return a->word < b->word; });
            for (std::size_t j = 0; j < words.size() && j < cluesOf[letterOf[g]].size(); ++j) {
                out.answers.push_back({cluesOf[letterOf[g]][j], *words[j]->text});
                out.widestLevel = std::max(out.widestLevel, words[j]->level);
                out.rareWords += words[j]->level > kRareLevel;
            }
        }
        std::sort(out.answers.begin(), out.answers.end(),
                  [](const FillAnswer& a, const FillAnswer& b) { return a.clue < b.clue; });
        out.outcome = FillSearch::Outcome::Filled;
        out.cost = r.cost;
        out.firstFill = false;
    };
    // Every fill cheaper than the best holds a word rarer than the level
    // proven: past kRareLevel, the cheapest fill is the best or holds one.
    const auto rareAtLeast = [](const FillSearch& s, int provenLevel) {
        return provenLevel >= kRareLevel ? std::min(1, s.rareWords) : 0;
    };
    FillProgram program(groups, pool, limits.avoid, open / 2, check);
    const auto better = [&](const FillProgram::Result& r) {
        FillSearch shown = result;
        toSearch(r, shown);
        shown.lowerBound = r.lowerBound;
        shown.rareAtLeast = rareAtLeast(shown, r.provenLevel);
        shown.optimality = FillSearch::Optimality::StepBound;  // not proven yet
        if (options.better)
            options.better(shown);
    };
    const auto progress = [&](int permille) {
        if (options.control)
            options.control->progress.store(std::min(990, permille));
    };
    if (options.control)
        options.control->progress.store(0);  // the optimising search's own figure from here
    const FillProgram::Result r
        = program.solve(start, startCost, options.optimiseNodes, options.control ? &options.control->cancel : nullptr,
                        Clock::now() + options.optimiseBudget, better, progress, !options.optimiseWhole);
    result.optimiseNodes = r.nodes;
    if (!r.picked.empty() && r.cost != startCost)
        toSearch(r, result);
    result.lowerBound = r.lowerBound;
    result.rareAtLeast = rareAtLeast(result, r.provenLevel);
    switch (r.status) {
    case FillProgram::Status::Unavailable:
        result.optimality = FillSearch::Optimality::Unavailable;
        return;
    case FillProgram::Status::Cancelled:
        result.outcome = FillSearch::Outcome::Cancelled;
        return;
    case FillProgram::Status::NoFill:
        result.outcome = FillSearch::Outcome::NoFill;
        result.answers.clear();
        result.optimality = FillSearch::Optimality::Proven;
        return;
    case FillProgram::Status::Optimal:
        result.optimality = FillSearch::Optimality::Proven;
        result.rareAtLeast = result.rareWords;
        return;
    case FillProgram::Status::StepBound:
        result.optimality = FillSearch::Optimality::StepBound;
        return;
    case FillProgram::Status::OuterLimit:
        result.optimality = FillSearch::Optimality::OuterLimit;
        return;
    }
}

FillSearch searchFill(const PuzzleRecord& rec, const WordList& words, const FillOptions& options)
{
    const std::chrono::milliseconds budget = options.budget;
    FillSearch result;
    result.budget = budget;
    Limits limits;
    limits.start = Clock::now();
    limits.deadline = limits.start + budget;
    limits.control = options.control;
    limits.stemCount = words.stemCount();

    // The clues to fill, by first letter, and the answers made by hand.
    std::vector<std::vector<int>> cluesOf(26);
    std::unordered_set<std::string> taken;
    std::vector<std::string> handAnswers;
    int open = 0;
    for (int clue : cluesWithFirstLetter(rec)) {
        const std::string text = answerText(rec, clue);
        if (!holdsOnlyFirstLetter(rec, clue)) {
            taken.insert(text);
            handAnswers.push_back(text);
            continue;
        }
        if (text[0] == '?') {
            result.outcome = FillSearch::Outcome::NoFill;  // a first letter blanked in the grid
            return result;
        }
        cluesOf[std::size_t(text[0] - 'A')].push_back(clue);
        ++open;
    }
    if (open == 0) {
        result.outcome = FillSearch::Outcome::NothingToFill;
        return result;
    }
    const LetterCounts pool = freeLetters(rec);
    if (std::any_of(pool.begin(), pool.end(), [](std::uint8_t n) { return n == 255; })) {
        result.outcome = FillSearch::Outcome::NoFill;  // no list has words for so many of one letter
        return result;
    }
    const answerrules::AnswerGuard forbidden(words, answerrules::quotationWordsOf(rec), handAnswers);

    // The words that may answer each open letter, read once.
    const int widest = std::min(80, WordList::levels().back());
    std::vector<std::vector<Candidate>> fitting(26);
    for (std::size_t l = 0; l < 26; ++l) {
        if (cluesOf[l].empty())
            continue;
        const auto [first, end] = words.prefixRange(std::string(1, char('A' + l)));
        for (std::size_t i = first; i < end; ++i) {
            const WordList::Word& w = words.words()[i];
            if (w.level > widest || w.text.size() < 3)
                continue;
            const LetterCounts rest = countLetters(std::string_view(w.text).substr(1));
            bool ok = true;
            for (std::size_t k = 0; k < 26 && ok; ++k)
                ok = rest[k] <= pool[k];
            if (ok && !taken.count(w.text) && !options.refused.count(w.text) && !forbidden.forbids(w))
                fitting[l].push_back(makeCandidate(std::uint32_t(i), w, words.extraRoots(w)));
        }
    }
    // The sets to avoid as sorted word numbers, without the answers made by
    // hand; a set with a word the list lacks can never come back.
    for (const std::vector<std::string>& set : options.avoid) {
        std::vector<std::uint32_t> numbers;
        bool known = true;
        for (const std::string& w : set) {
            if (taken.count(w))
                continue;
            const std::optional<std::size_t> i = words.find(w);
            known = known && i.has_value();
            if (known)
                numbers.push_back(std::uint32_t(*i));
        }
        std::sort(numbers.begin(), numbers.end());
        if (known && std::size_t(open) == numbers.size())
            limits.avoid.push_back(std::move(numbers));
    }

    // First a fill: the searches of kPlans run side by side in threads, and
    // the first in the table that finds a fill wins. A thread only makes the
    // answer come sooner: a search never depends on another's timing, only
    // on whether one before it found a fill, and then its own is not taken
    // anyway. On a list of fewer levels a search may take every word.
    std::vector<Plan> plans(std::begin(kPlans), std::end(kPlans));
    for (Plan& plan : plans)
        plan.maxLevel = std::min(plan.maxLevel, widest);
    // The progress figure: the searches' steps, then the improving's.
    long searchSteps = 0;
    for (const Plan& plan : plans)
        searchSteps += plan.steps;
    const long improveSteps = kMostImproveSteps;
    limits.stepsPlanned = searchSteps;
    limits.progressTo = int(990 * searchSteps / (searchSteps + improveSteps));
    std::vector<PlanOutcome> outcomes(plans.size());
    std::atomic<int> foundAt{int(plans.size())};
    auto searchPlan = [&](std::size_t p) {
        PlanOutcome& out = outcomes[p];
        if (foundAt.load() <= int(p))
            return;
        for (std::size_t l = 0; l < 26; ++l) {
            if (cluesOf[l].empty())
                continue;
            Group g;
            g.clues = cluesOf[l];
            if (plans[p].maxLevel >= widest)
                g.share(fitting[l]);
            else
                for (const Candidate& c : fitting[l])
                    if (c.level <= plans[p].maxLevel)
                        g.add(c);
            g.index();
            out.groups.push_back(std::move(g));
        }
        Search::Settings settings;
        settings.levelWeight = plans[p].levelWeight;
        settings.lengthWeight = plans[p].order.length;
        settings.richWeight = plans[p].order.rich;
        settings.seed = plans[p].seed;
        settings.maxRare = plans[p].maxRare;
        settings.stepLimit = plans[p].steps;
        settings.foundAt = &foundAt;
        settings.rank = int(p);
        const std::vector<Candidate> none;
        if (plans[p].guided) {
            GuidedFill guided(out.groups, pool, limits, settings);
            out.result = guided.run();
            out.steps = guided.steps();
            if (out.result == Search::Result::Found)
                out.picked = guided.picked();
        } else {
            Search search(out.groups, pool, none, limits, settings);
            out.result = search.run();
            out.steps = search.steps();
            if (out.result == Search::Result::Found)
                out.picked = search.picked();
        }
        // A search of the widest level that ends without a fill proves there
        // is none: every other search can stop.
        if (out.result == Search::Result::Exhausted && plans[p].maxLevel == widest && plans[p].maxRare == kAnyRare)
            foundAt.store(-1);
        if (out.result == Search::Result::Found) {
            int was = foundAt.load();
            while (int(p) < was && !foundAt.compare_exchange_weak(was, int(p))) {
            }
        } else {
            std::vector<Group>().swap(out.groups);  // only a fill's words are read again
        }
    };
    {
        // Joined on the way out too, should a search in this thread throw.
        std::vector<std::jthread> threads;
        const std::size_t allowed = usableThreads(options);
        // Each worker takes the next plan not yet begun, this thread too:
        // which worker runs a plan changes only when it ends, not what it
        // finds, so a worker free early takes the next plan at once. The
        // search led by the relaxation is long and gives the fill where the
        // short ones fail: with a second worker, that one begins with it, so
        // that it does not start only after the short ones.
        const std::size_t early = std::size_t(std::find_if(plans.begin(), plans.end(), [](const Plan& plan) {
                                                   return plan.guided;
                                               }) - plans.begin());
        std::atomic<std::size_t> nextPlan{0};
        std::atomic<bool> earlyTaken{false};
        auto takeEarly = [&] {
            if (!earlyTaken.exchange(true))
                searchPlan(early);
        };
        auto worker = [&](bool earlyFirst) {
            if (earlyFirst && early < plans.size())
                takeEarly();
            for (std::size_t p = nextPlan++; p < plans.size(); p = nextPlan++) {
                if (p == early)
                    takeEarly();
                else
                    searchPlan(p);
            }
        };
        for (std::size_t w = 1; w < std::min(allowed, plans.size()); ++w) {
            try {
                threads.emplace_back(worker, w == 1);
            } catch (const std::system_error&) {
                break;  // the workers there are take every plan
            }
        }
        worker(false);
        for (std::jthread& th : threads)
            th.join();
    }
    for (const PlanOutcome& o : outcomes)
        result.steps += o.steps;
    const int found = foundAt.load();
    const bool cancelled = options.control && options.control->cancel.load();
    if (cancelled) {
        result.outcome = FillSearch::Outcome::Cancelled;
        return result;
    }
    if (found < 0) {
        // The widest search tried every word: that proves it.
        result.outcome = FillSearch::Outcome::NoFill;
        if (options.optimiseNodes > 0)
            result.optimality = FillSearch::Optimality::Proven;
        return result;
    }
    if (found >= int(plans.size())) {
        // Every search spent its steps, or the outer limit came first.
        result.outerLimit = std::any_of(outcomes.begin(), outcomes.end(), [](const PlanOutcome& o) {
            return o.result == Search::Result::Stopped;
        });
        result.outcome = FillSearch::Outcome::TimedOut;
        if (options.optimiseNodes > 0)
            optimise(result, cluesOf, fitting, pool, limits, open, options);
        return result;
    }

    // Then the fill is made commoner answer by answer.
    const PlanOutcome& o = outcomes[std::size_t(found)];
    std::vector<Slot> fill;
    for (std::size_t g = 0; g < o.groups.size(); ++g)
        for (std::size_t j = 0; j < o.groups[g].clues.size(); ++j) {
            const std::uint32_t word = o.picked[g][j];
            const auto it = std::find_if(o.groups[g].candidates.begin(), o.groups[g].candidates.end(),
                                         [word](const Candidate& c) { return c.word == word; });
            fill.push_back({o.groups[g].clues[j], std::size_t((*it->text)[0] - 'A'), *it});
        }
    // The searches' own lists are read no more: the optimising search needs
    // their room.
    std::vector<PlanOutcome>().swap(outcomes);
    limits.progressFrom = options.control ? options.control->progress.load() : 0;  // on from where it stands
    limits.progressTo = 990;
    limits.stepsDone.store(0);
    limits.stepsPlanned = improveSteps;
    result.steps += improve(fill, fitting, limits, result.outerLimit, 12345);
    if (options.control && options.control->cancel.load()) {
        result.outcome = FillSearch::Outcome::Cancelled;
        return result;
    }
    std::sort(fill.begin(), fill.end(), [](const Slot& a, const Slot& b) { return a.clue < b.clue; });
    for (const Slot& s : fill) {
        result.answers.push_back({s.clue, *s.word.text});
        result.widestLevel = std::max(result.widestLevel, s.word.level);
        result.rareWords += s.word.level > kRareLevel;
    }
    result.outcome = FillSearch::Outcome::Filled;
    result.cost = 0;
    for (const Slot& s : fill)
        result.cost += s.word.cost;
    if (options.optimiseNodes > 0) {
        // Shown at once, before the optimising search has proven anything.
        result.optimality = FillSearch::Optimality::StepBound;
        result.lowerBound = 0;
        if (options.better)
            options.better(result);
        optimise(result, cluesOf, fitting, pool, limits, open, options);
    }
    return result;
}

} // namespace

FillSearch findFill(const PuzzleRecord& rec, const WordList& words, const FillOptions& options)
{
    FillSearch result = searchFill(rec, words, options);
    if (options.control)
        options.control->progress.store(1000);
    return result;
}

FillSearch findFill(const PuzzleRecord& rec, const WordList& words, std::chrono::milliseconds budget)
{
    FillOptions options;
    options.budget = budget;
    return findFill(rec, words, options);
}

AutofillResult autofill(PuzzleRecord& rec, const WordList& words, const FillOptions& options)
{
    return applyFill(rec, findFill(rec, words, options));
}

AutofillResult autofill(PuzzleRecord& rec, const WordList& words, std::chrono::milliseconds budget)
{
    FillOptions options;
    options.budget = budget;
    return autofill(rec, words, options);
}

AutofillResult applyFill(PuzzleRecord& rec, const FillSearch& search)
{
    AutofillResult result;
    result.search = search;
    const std::chrono::milliseconds budget = search.budget;
    switch (result.search.outcome) {
    case FillSearch::Outcome::NothingToFill:
        result.message = QStringLiteral("Every clue already has more than its first letter: nothing to fill.");
        return result;
    case FillSearch::Outcome::NoFill:
        result.message = QStringLiteral("No fill exists: the free letters cannot all go into words of the list. Nothing was changed.");
        return result;
    case FillSearch::Outcome::TimedOut:
        result.message = result.search.outerLimit
            ? QStringLiteral("No fill was found in %1 seconds. Nothing was changed.").arg(double(budget.count()) / 1000.0)
            : QStringLiteral("No fill was found: the search gave up before trying every word. Nothing was changed.");
        return result;
    case FillSearch::Outcome::Cancelled:
        result.message = QStringLiteral("The autofill was cancelled. Nothing was changed.");
        return result;
    case FillSearch::Outcome::Filled:
        break;
    }
    // The cells are chosen on a copy, so that a fill that cannot be placed
    // leaves the record as it was.
    PuzzleRecord work = rec;
    for (const FillAnswer& a : result.search.answers)
        if (a.clue < 1 || a.clue > kMaxClues || a.word.size() < 2 || !holdsOnlyFirstLetter(rec, a.clue)
            || answerText(rec, a.clue) != a.word.substr(0, 1)) {
            result.message = QStringLiteral("The puzzle changed since the search. Nothing was changed.");
            return result;
        }
    for (const FillAnswer& a : result.search.answers) {
        const std::vector<CellPos> cells = chooseCells(work, a.clue, std::string_view(a.word).substr(1));
        if (cells.size() + 1 != a.word.size()) {
            result.placed.clear();
            result.message = QStringLiteral("The fill could not be placed in the grid. Nothing was changed.");
            return result;
        }
        for (const CellPos& p : cells) {
            const int k = assignCellToClue(work, a.clue, p.col, p.row);
            result.placed.push_back({a.clue + 100 * k, p});
        }
    }
    if (letterPoolOf(work).total != 0) {
        result.placed.clear();
        result.message = QStringLiteral("The puzzle changed since the search. Nothing was changed.");
        return result;
    }
    rec = work;
    result.message = QStringLiteral("Autofill gave %1 clues an answer.").arg(result.search.answers.size());
    if (result.search.outerLimit)
        result.message += QStringLiteral(" The search reached its limit of %1 seconds before it was done making the words common.")
                              .arg(double(budget.count()) / 1000.0);
    return result;
}

void undoFill(PuzzleRecord& rec, const std::vector<PlacedLetter>& placed)
{
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        const std::int16_t ref = makeCellRef(it->cell.col, it->cell.row);
        if (rec.answer(it->answerIndex) == ref && rec.use(it->cell.col, it->cell.row) == it->answerIndex)
            takeBackLetter(rec, it->answerIndex % 100, it->answerIndex / 100);
    }
}
