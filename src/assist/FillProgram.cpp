#include "FillProgram.h"
#include "CbcLibrary.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <set>

namespace filltree {

namespace {

// CBC starts each solve afresh: the first round solves each level of the
// ladder in at most this many nodes; the rest of the nodes go to one solve.
constexpr long kFirstRoundNodes = 50;
// A solution that breaks a rule of pairs gets its rows and the level is
// solved again, at most this many times a round.
constexpr int kMostResolves = 20;

void cutWhenCancelled(void*, void* cuts, void* data)
{
    if (!static_cast<const std::atomic<bool>*>(data)->load())
        return;
    const int column = 0;
    const double one = 1.0;
    CbcLibrary::shared().addRowCut(cuts, 1, &column, &one, 'G', 2.0);
}

long costOf(const std::vector<const Candidate*>& word, const std::vector<int>& chosen)
{
    long cost = 0;
    for (int j : chosen)
        cost += word[std::size_t(j)]->cost;
    return cost;
}

}  // namespace

FillProgram::FillProgram(std::vector<ProgramGroup> groups, const LetterCounts& pool,
                         const std::vector<std::vector<std::uint32_t>>& avoid, int maxShared, PairCheck check)
    : groups_(std::move(groups)), pool_(pool), check_(std::move(check))
{
    for (std::size_t g = 0; g < groups_.size(); ++g)
        for (const Candidate& c : groups_[g].words) {
            word_.push_back(&c);
            groupOf_.push_back(int(g));
        }
    const int n = int(word_.size());
    // As many words of each group as it has clues, and every free letter
    // used exactly once (the first letters are the clues'): these rows are
    // read from the words themselves when a level is solved, since a copy
    // of them would be as large as the program.
    for (std::size_t k = 0; k < 26; ++k)
        if (pool[k] > 0 || std::any_of(word_.begin(), word_.end(), [k](const Candidate* c) {
                return c->restCounts[k] > 0;
            }))
            letters_.push_back(k);
    // At most one word of a stem (a word itself, where the list has none).
    std::map<std::uint32_t, std::vector<int>> byStem;
    std::map<std::uint32_t, std::vector<int>> byWord;
    for (int j = 0; j < n; ++j) {
        const Candidate& c = *word_[std::size_t(j)];
        byWord[c.word].push_back(j);
        for (std::uint32_t s : c.stems)
            if (s != WordList::kNoStem)
                byStem[s].push_back(j);
    }
    for (auto* index : {&byStem, &byWord})
        for (auto& [key, cols] : *index) {
            std::sort(cols.begin(), cols.end());
            cols.erase(std::unique(cols.begin(), cols.end()), cols.end());
            if (cols.size() > 1)
                rows_.push_back({cols, 1.0});
        }
    // A fill given before may share at most maxShared of its words.
    for (const std::vector<std::uint32_t>& set : avoid) {
        Row row{{}, double(maxShared)};
        for (int j = 0; j < n; ++j)
            if (std::binary_search(set.begin(), set.end(), word_[std::size_t(j)]->word))
                row.columns.push_back(j);
        if (int(row.columns.size()) > maxShared)
            rows_.push_back(std::move(row));
    }
}

FillProgram::Picks FillProgram::picksOf(const std::vector<int>& chosen) const
{
    Picks picks(groups_.size());
    for (int j : chosen)
        picks[std::size_t(groupOf_[std::size_t(j)])].push_back(word_[std::size_t(j)]->word);
    return picks;
}

long FillProgram::leastCostAbove(int level) const
{
    long least = LONG_MAX;
    for (const Candidate* c : word_)
        if (c->level > level)
            least = std::min(least, long(c->cost));
    return least;
}

// A level proven means every fill cheaper than the best found holds a word
// rarer than it, so costs at least the least such word.
void FillProgram::setBound(Result& result) const
{
    const long above = leastCostAbove(result.provenLevel);
    result.lowerBound = result.cost >= 0 ? std::min(result.cost, above) : (above == LONG_MAX ? 0 : above);
}

// The program of the columns given, each column's rows in order: its
// group's, its letters', then the rules' rows that hold it.
void FillProgram::load(Cbc_Model* model, const std::vector<int>& global, const std::vector<int>& local) const
{
    const int n = int(global.size());
    const int groupRows = int(groups_.size());
    std::vector<double> rowLower, rowUpper;
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        rowLower.push_back(double(groups_[g].clues));
        rowUpper.push_back(double(groups_[g].clues));
    }
    for (std::size_t k : letters_) {
        rowLower.push_back(double(pool_[k]));
        rowUpper.push_back(double(pool_[k]));
    }
    std::vector<int> ruleRow(rows_.size(), -1);
    std::vector<int> rulesIn(std::size_t(n) + 1, 0);  // per column, then where its rows start
    // A rule's row of at most so many words, of which no more than that
    // many are columns here, holds by itself and is left out.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row& row = rows_[i];
        const auto here = std::count_if(row.columns.begin(), row.columns.end(),
                                        [&](int j) { return local[std::size_t(j)] >= 0; });
        if (double(here) <= row.upper)
            continue;
        ruleRow[i] = int(rowLower.size());
        rowLower.push_back(0.0);
        rowUpper.push_back(row.upper);
        for (int j : row.columns)
            if (const int c = local[std::size_t(j)]; c >= 0)
                ++rulesIn[std::size_t(c) + 1];
    }
    for (std::size_t c = 0; c < std::size_t(n); ++c)
        rulesIn[c + 1] += rulesIn[c];
    std::vector<int> rules(std::size_t(rulesIn.back()));
    {
        std::vector<int> next(rulesIn.begin(), rulesIn.end() - 1);
        for (std::size_t i = 0; i < rows_.size(); ++i)
            if (ruleRow[i] >= 0)
                for (int j : rows_[i].columns)
                    if (const int c = local[std::size_t(j)]; c >= 0)
                        rules[std::size_t(next[std::size_t(c)]++)] = ruleRow[i];
    }
    std::vector<int> starts{0}, index;
    std::vector<double> value, objective;
    starts.reserve(std::size_t(n) + 1);
    objective.reserve(std::size_t(n));
    for (int c = 0; c < n; ++c) {
        const Candidate& word = *word_[std::size_t(global[std::size_t(c)])];
        index.push_back(groupOf_[std::size_t(global[std::size_t(c)])]);
        value.push_back(1.0);
        for (std::size_t l = 0; l < letters_.size(); ++l)
            if (const int count = word.restCounts[letters_[l]]; count > 0) {
                index.push_back(groupRows + int(l));
                value.push_back(double(count));
            }
        for (int at = rulesIn[std::size_t(c)]; at < rulesIn[std::size_t(c) + 1]; ++at) {
            index.push_back(rules[std::size_t(at)]);
            value.push_back(1.0);
        }
        starts.push_back(int(index.size()));
        objective.push_back(double(word.cost));
    }
    const std::vector<double> lower(std::size_t(n), 0.0), upper(std::size_t(n), 1.0);
    // CBC keeps copies of its own: these go when the caller solves.
    CbcLibrary::shared().loadProblem(model, n, int(rowLower.size()), starts.data(), index.data(), value.data(),
                                     lower.data(), upper.data(), objective.data(), rowLower.data(), rowUpper.data());
}

FillProgram::Outcome FillProgram::solveLevel(int level, long nodes, Result& result, std::vector<int>& best,
                                             double secondsLeft, const Better& better)
{
    const CbcLibrary& cbc = CbcLibrary::shared();
    // A solve again after a broken rule has only the clock left.
    const Clock::time_point until = Clock::now()
        + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(secondsLeft));
    for (int again = 0; again <= kMostResolves; ++again) {
        // The columns: words of the level or commoner that cost less than the
        // best fill alone (costs are never below 0).
        std::vector<int> local(word_.size(), -1), global;
        for (std::size_t j = 0; j < word_.size(); ++j)
            if (word_[j]->level <= level && (result.cost < 0 || word_[j]->cost < result.cost)) {
                local[j] = int(global.size());
                global.push_back(int(j));
            }
        // A group short of words, or a free letter no word holds, needs no solver.
        std::vector<int> perGroup(groups_.size(), 0);
        LetterCounts held{};
        for (int j : global) {
            ++perGroup[std::size_t(groupOf_[std::size_t(j)])];
            for (std::size_t k = 0; k < 26; ++k)
                held[k] = std::max(held[k], word_[std::size_t(j)]->restCounts[k]);
        }
        bool possible = true;
        for (std::size_t g = 0; g < groups_.size(); ++g)
            possible = possible && perGroup[g] >= groups_[g].clues;
        for (std::size_t k = 0; k < 26; ++k)
            possible = possible && (pool_[k] == 0 || held[k] > 0);
        ++result.solves;
        if (!possible) {
            ++result.nodes;
            return Outcome::Proven;
        }

        const int n = int(global.size());
        Cbc_Model* model = cbc.newModel();
        load(model, global, local);
        for (int j = 0; j < n; ++j)
            cbc.setInteger(model, j);
        cbc.setLogLevel(model, 0);
        cbc.setParameter(model, "threads", "0");
        // CBC's preprocessing, cuts and primal heuristics held a hundred
        // megabytes or more on a program of ten thousand words, and strong
        // branching made a node five times as slow, for no fill or proof
        // more on the benchmark's quotations. Its default strategy tries a
        // restart on a copy of the whole program, found nothing by it on
        // them either, and held a fifth of the peak.
        cbc.setParameter(model, "preprocess", "off");
        cbc.setParameter(model, "strong", "0");
        cbc.setParameter(model, "cuts", "off");
        cbc.setParameter(model, "heur", "off");
        cbc.setParameter(model, "strategy", "0");
        cbc.setMaximumNodes(model, int(nodes));
        // Cancelling stops a solve in its tree: from then on every node gets
        // a cut no 0-1 point keeps, so the tree empties at once.
        if (cancel_)
            cbc.addCutCallback(model, &cutWhenCancelled, "cancel", const_cast<std::atomic<bool>*>(cancel_));
        // CBC's heuristics read its clock limit, so a solve of the ladder has
        // none (the answers stay the same on any machine) and its clock is
        // only read between solves; the whole program, solved once for
        // comparison, has it.
        if (secondsLeft > 0) {
            const double left = std::chrono::duration<double>(until - Clock::now()).count();
            if (left <= 0) {
                cbc.deleteModel(model);
                return Outcome::Stopped;
            }
            cbc.setMaximumSeconds(model, left);
        }
        // Only a fill cheaper than the best is sought (costs are whole numbers).
        if (result.cost >= 0)
            cbc.setCutoff(model, double(result.cost) - 0.5);
        cbc.solve(model);
        const int used = std::max(1, cbc.getNodeCount(model));
        result.nodes += used;
        nodes -= used;
        result.pivots += cbc.getIterationCount(model);
        if (cancel_ && cancel_->load()) {
            // The cut of the cancel proves nothing.
            cbc.deleteModel(model);
            return Outcome::Stopped;
        }
        const bool optimal = cbc.isProvenOptimal(model) != 0;
        const bool infeasible = cbc.isProvenInfeasible(model) != 0;
        const bool timedOut = cbc.isSecondsLimitReached(model) != 0;
        std::vector<int> chosen;
        if (!infeasible && cbc.numberSavedSolutions(model) > 0)
            if (const double* x = cbc.getColSolution(model))
                for (int j = 0; j < n; ++j)
                    if (x[j] > 0.5)
                        chosen.push_back(global[std::size_t(j)]);
        cbc.deleteModel(model);
        // A solution must answer every clue; CBC's last point may be another.
        std::vector<int> filled(groups_.size(), 0);
        for (int j : chosen)
            ++filled[std::size_t(groupOf_[std::size_t(j)])];
        for (std::size_t g = 0; g < groups_.size() && !chosen.empty(); ++g)
            if (filled[g] != groups_[g].clues)
                chosen.clear();

        if (chosen.empty()) {
            if (infeasible || optimal)
                return Outcome::Proven;
            return timedOut ? Outcome::Stopped : Outcome::Nothing;
        }
        std::vector<const Candidate*> words;
        for (int j : chosen)
            words.push_back(word_[std::size_t(j)]);
        if (const auto pair = check_ ? check_(words) : std::nullopt) {
            // The pair may not both be in: a row says so, and the level is
            // solved again.
            const std::pair<int, int> cols{chosen[pair->first], chosen[pair->second]};
            if (nodes > 0 && std::find(pairRows_.begin(), pairRows_.end(), cols) == pairRows_.end()) {
                pairRows_.push_back(cols);
                rows_.push_back({{cols.first, cols.second}, 1.0});
                continue;
            }
            return timedOut ? Outcome::Stopped : Outcome::Nothing;  // a rule the rows cannot hold
        }
        const long cost = costOf(word_, chosen);
        if (result.cost < 0 || cost < result.cost) {
            best = chosen;
            result.picked = picksOf(chosen);
            result.cost = cost;
            setBound(result);
            if (better)
                better(result);
        }
        if (optimal)
            return Outcome::Proven;
        return timedOut ? Outcome::Stopped : Outcome::Found;
    }
    return Outcome::Nothing;
}

FillProgram::Result FillProgram::solve(const Picks& start, long startCost, long maxNodes,
                                       const std::atomic<bool>* cancel, Clock::time_point deadline,
                                       const Better& better, const std::function<void(int)>& progress, bool ladder)
{
    Result result;
    if (!CbcLibrary::shared().available())
        return result;
    cancel_ = cancel;
    std::vector<int> best;
    if (!start.empty() && startCost >= 0) {
        result.picked = start;
        result.cost = startCost;
    }
    // The ladder: a level is worth a rung where the words just rarer cost
    // more than its own, since only then does its proof raise the bound.
    std::set<int> levels;
    for (const Candidate* c : word_)
        levels.insert(c->level);
    std::vector<int> rungs;
    for (auto it = levels.begin(); it != levels.end(); ++it) {
        const auto next = std::next(it);
        if (next == levels.end() || (ladder && wordCost(*next, true) > wordCost(*it, true)))
            rungs.push_back(*it);
    }
    const int top = rungs.empty() ? -1 : rungs.back();
    const auto done = [&] {
        // Every word that could make a cheaper fill is of a level proven.
        return result.cost == 0 || (result.cost > 0 && leastCostAbove(result.provenLevel) >= result.cost)
               || (result.cost < 0 && result.provenLevel >= top);
    };
    setBound(result);
    // Without the ladder (to compare with CBC alone), one solve of every word.
    const long firstRound = ladder ? kFirstRoundNodes : maxNodes;
    const long mostRound = maxNodes;
    // The highest rung a cheaper fill may need: its program holds every
    // word that costs less than the best fill.
    const auto topNeeded = [&] {
        int widest = -1;
        for (const Candidate* c : word_)
            if (result.cost < 0 || c->cost < result.cost)
                widest = std::max(widest, c->level);
        const auto it = std::lower_bound(rungs.begin(), rungs.end(), widest);
        return it == rungs.end() ? top : *it;
    };
    // The first round tries every rung in few nodes, for the proofs that
    // come at once. Then the nodes left go to one solve of the highest rung
    // needed, where the objective leads CBC to cheaper fills and a proof is
    // the end: a tree grown whole found fills that trees started afresh in
    // rounds did not.
    for (long round = firstRound; !done(); round = mostRound) {
        for (int level : rungs) {
            if (done())
                break;
            if (level <= result.provenLevel || (round > firstRound && level < topNeeded()))
                continue;
            // A level none of whose own words costs less than the best fill
            // adds no column: the level below says all it would.
            const auto below = std::find(rungs.begin(), rungs.end(), level);
            const int from = below == rungs.begin() ? -1 : *std::prev(below);
            if (from >= 0 && std::none_of(word_.begin(), word_.end(), [&](const Candidate* c) {
                    return c->level > from && c->level <= level && (result.cost < 0 || c->cost < result.cost);
                }))
                continue;
            if (cancel && cancel->load()) {
                result.status = Status::Cancelled;
                return result;
            }
            const long nodesLeft = maxNodes - result.nodes;
            const double secondsLeft = std::chrono::duration<double>(deadline - Clock::now()).count();
            if (nodesLeft <= 0) {
                result.status = Status::StepBound;
                return result;
            }
            if (secondsLeft <= 0) {
                result.status = Status::OuterLimit;
                return result;
            }
            const Outcome o = solveLevel(level, std::min(round, nodesLeft), result, best, ladder ? 0.0 : secondsLeft,
                                         better);
            if (o == Outcome::Proven) {
                result.provenLevel = std::max(result.provenLevel, level);
                setBound(result);
            }
            if (progress)
                progress(int(std::min<long>(1000, 1000 * result.nodes / std::max(1L, maxNodes))));
            if (o == Outcome::Stopped) {
                result.status = cancel && cancel->load() ? Status::Cancelled : Status::OuterLimit;
                return result;
            }
        }
    }
    result.status = result.cost >= 0 ? Status::Optimal : Status::NoFill;
    result.lowerBound = std::max(result.cost, 0L);
    return result;
}

}  // namespace filltree
