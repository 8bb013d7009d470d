#include "FillProgram.h"
#include "CbcLibrary.h"
#include "Autofill.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <map>
#include <set>
#include <string>

namespace filltree {

bool answersClash(const Candidate& a, const Candidate& b)
{
    if (a.word == b.word)
        return true;
    for (std::uint32_t s : a.stems)
        if (s != WordList::kNoStem && (s == b.stems[0] || s == b.stems[1]))
            return true;
    return contains(*a.text, *b.text);
}

FillProgram::FillProgram(std::vector<ProgramGroup> groups, const LetterCounts& pool,
                         const std::vector<std::vector<std::uint32_t>>& avoid)
    : groups_(std::move(groups))
{
    for (std::size_t g = 0; g < groups_.size(); ++g)
        for (const Candidate& c : groups_[g].words) {
            word_.push_back(&c);
            groupOf_.push_back(int(g));
            cost_.push_back(double(c.cost));
        }
    const int n = int(word_.size());
    // As many words of each group as it has clues.
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        Row row{{}, {}, double(groups_[g].clues), double(groups_[g].clues)};
        for (int j = 0; j < n; ++j)
            if (groupOf_[std::size_t(j)] == int(g))
                row.columns.push_back(j);
        rows_.push_back(std::move(row));
    }
    // Every free letter used exactly once (the first letters are the clues').
    for (std::size_t k = 0; k < 26; ++k) {
        Row row{{}, {}, double(pool[k]), double(pool[k])};
        for (int j = 0; j < n; ++j)
            if (word_[std::size_t(j)]->restCounts[k] > 0) {
                row.columns.push_back(j);
                row.counts.push_back(double(word_[std::size_t(j)]->restCounts[k]));
            }
        if (!row.columns.empty() || pool[k] > 0)
            rows_.push_back(std::move(row));
    }
    // The words of each stem, whose row goes in once a solution holds two.
    for (int j = 0; j < n; ++j)
        for (std::uint32_t stem : word_[std::size_t(j)]->stems)
            if (stem != WordList::kNoStem)
                byStem_[stem].push_back(j);
    // A fill given already may not come again.
    std::map<std::uint32_t, int> columnOfWord;
    for (int j = 0; j < n; ++j)
        columnOfWord[word_[std::size_t(j)]->word] = j;
    for (const std::vector<std::uint32_t>& set : avoid) {
        Row row{{}, {}, 0.0, double(set.size()) - 1.0};
        for (std::uint32_t w : set)
            if (const auto it = columnOfWord.find(w); it != columnOfWord.end())
                row.columns.push_back(it->second);
        if (row.columns.size() == set.size())
            rows_.push_back(std::move(row));
    }
}

std::vector<int> FillProgram::columnsOf(const Picks& picks) const
{
    std::vector<int> out;
    for (std::size_t j = 0; j < word_.size(); ++j) {
        const std::size_t g = std::size_t(groupOf_[j]);
        if (g < picks.size() && std::find(picks[g].begin(), picks[g].end(), word_[j]->word) != picks[g].end())
            out.push_back(int(j));
    }
    return out;
}

FillProgram::Picks FillProgram::picksOf(const std::vector<int>& chosen) const
{
    Picks picks(groups_.size());
    for (int j : chosen)
        picks[std::size_t(groupOf_[std::size_t(j)])].push_back(word_[std::size_t(j)]->word);
    return picks;
}

// The columns keep every row: a fill, not a fractional point.
bool FillProgram::satisfies(const std::vector<int>& chosen) const
{
    std::vector<char> in(cost_.size(), 0);
    for (int j : chosen)
        in[std::size_t(j)] = 1;
    for (const Row& row : rows_) {
        double sum = 0;
        for (std::size_t i = 0; i < row.columns.size(); ++i)
            if (in[std::size_t(row.columns[i])])
                sum += row.counts.empty() ? 1.0 : row.counts[i];
        if (sum < row.lower - 1e-6 || sum > row.upper + 1e-6)
            return false;
    }
    return true;
}

// Rows for the pairs of the solution that break a rule; gives whether there
// were any.
bool FillProgram::addClashRows(const std::vector<int>& chosen)
{
    bool added = false;
    for (std::size_t a = 0; a < chosen.size(); ++a)
        for (std::size_t b = a + 1; b < chosen.size(); ++b) {
            // A shared stem: one row for every word of the stem.
            const Candidate& x = *word_[std::size_t(chosen[a])];
            const Candidate& y = *word_[std::size_t(chosen[b])];
            for (std::uint32_t stem : x.stems)
                if (stem != WordList::kNoStem && (stem == y.stems[0] || stem == y.stems[1])
                    && stemRows_.insert(stem).second) {
                    std::vector<int> cols = byStem_[stem];
                    std::sort(cols.begin(), cols.end());
                    cols.erase(std::unique(cols.begin(), cols.end()), cols.end());
                    rows_.push_back({cols, {}, 0.0, 1.0});
                    added = true;
                }
            if (answersClash(*word_[std::size_t(chosen[a])], *word_[std::size_t(chosen[b])])) {
                const std::pair<int, int> pair{chosen[a], chosen[b]};
                if (std::find(clashRows_.begin(), clashRows_.end(), pair) != clashRows_.end())
                    continue;
                clashRows_.push_back(pair);
                rows_.push_back({{chosen[a], chosen[b]}, {}, 0.0, 1.0});
                added = true;
            }
        }
    return added;
}

FillProgram::Result FillProgram::solve(const Picks& start, long maxNodes, const std::atomic<bool>* cancel,
                                       double seconds, const Better& better)
{
    Result result;
    const CbcLibrary& cbc = CbcLibrary::shared();
    if (!cbc.available())
        return result;
    const auto began = std::chrono::steady_clock::now();
    std::vector<int> best = columnsOf(start);
    if (!start.empty()) {
        result.picked = start;
        result.cost = 0;
        for (int j : best)
            result.cost += long(cost_[std::size_t(j)]);
    }
    // CBC starts each solve afresh, so the search runs in rounds of growing
    // node bounds, each from the best fill so far: between rounds it may be
    // cancelled, rows for broken rules go in, and a cheaper fill is shown.
    if (result.cost == 0) {
        // No word costs less than nothing.
        result.status = Status::Optimal;
        return result;
    }
    const auto costOf = [&](const std::vector<int>& chosen) {
        long cost = 0;
        for (int j : chosen)
            cost += long(cost_[std::size_t(j)]);
        return cost;
    };
    const auto accept = [&](const std::vector<int>& chosen, double) {
        best = chosen;
        result.picked = picksOf(chosen);
        result.cost = costOf(chosen);
        result.lowerBound = std::min(result.lowerBound, result.cost);
        if (better)
            better(result);
    };
    //
    // The first rounds take only words of level 50 or commoner: a smaller
    // program, in which CBC finds a common fill where there is one far
    // sooner than among all the words; then every word goes in.
    long roundNodes = 200;
    long capCost = wordCost(50, false);
    const long capNodes = maxNodes / 2;
    while (true) {
        if (cancel && cancel->load()) {
            result.status = Status::Cancelled;
            return result;
        }
        const long nodesLeft = maxNodes - result.nodes;
        double secondsLeft = 0;
        if (seconds > 0) {
            secondsLeft = seconds - std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
            if (secondsLeft <= 0) {
                result.outerLimit = true;
                result.status = Status::StepBound;
                return result;
            }
        }
        if (nodesLeft <= 0) {
            result.status = Status::StepBound;
            return result;
        }
        const long nodes = std::min(roundNodes, nodesLeft);

        // Costs are never below 0, so a word that costs as much as the best
        // fill alone is in no cheaper one: only the others go in.
        std::vector<int> local(cost_.size(), -1), global;
        for (std::size_t j = 0; j < cost_.size(); ++j)
            if ((best.empty() || long(cost_[j]) < result.cost) && long(cost_[j]) <= capCost) {
                local[j] = int(global.size());
                global.push_back(int(j));
            }
        const int n = int(global.size());
        std::vector<double> objective;
        for (int j : global)
            objective.push_back(cost_[std::size_t(j)]);
        // The matrix by columns, from the rows.
        std::vector<std::vector<std::pair<int, double>>> byColumn(std::size_t(n) + 0);
        std::vector<double> rowLower, rowUpper;
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            for (std::size_t i = 0; i < rows_[r].columns.size(); ++i)
                if (const int c = local[std::size_t(rows_[r].columns[i])]; c >= 0)
                    byColumn[std::size_t(c)].push_back({int(r), rows_[r].counts.empty() ? 1.0 : rows_[r].counts[i]});
            rowLower.push_back(rows_[r].lower);
            rowUpper.push_back(rows_[r].upper);
        }
        std::vector<int> starts{0}, index;
        std::vector<double> value;
        for (const auto& col : byColumn) {
            for (const auto& [r, v] : col) {
                index.push_back(r);
                value.push_back(v);
            }
            starts.push_back(int(index.size()));
        }
        const std::vector<double> lower(std::size_t(n), 0.0), upper(std::size_t(n), 1.0);
        Cbc_Model* model = cbc.newModel();
        cbc.loadProblem(model, n, int(rows_.size()), starts.data(), index.data(), value.data(), lower.data(),
                        upper.data(), objective.data(), rowLower.data(), rowUpper.data());
        for (int j = 0; j < n; ++j)
            cbc.setInteger(model, j);
        cbc.setLogLevel(model, 0);
        cbc.setParameter(model, "threads", "0");
        cbc.setMaximumNodes(model, int(nodes));
        if (seconds > 0)
            cbc.setMaximumSeconds(model, secondsLeft);
        // Only a fill cheaper than the best is sought (costs are whole numbers).
        if (!best.empty())
            cbc.setCutoff(model, double(result.cost) - 0.5);
        cbc.solve(model);
        result.nodes += std::max(1, cbc.getNodeCount(model));
        result.pivots += cbc.getIterationCount(model);
        const bool optimal = cbc.isProvenOptimal(model) != 0;
        const bool infeasible = cbc.isProvenInfeasible(model) != 0;
        const double bound = cbc.getBestPossibleObjValue(model);
        std::vector<int> chosen;
        if (cbc.numberSavedSolutions(model) > 0 || optimal) {
            const double* x = cbc.getColSolution(model);
            if (x)
                for (int j = 0; j < n; ++j)
                    if (x[j] > 0.5)
                        chosen.push_back(global[std::size_t(j)]);
        }
        cbc.deleteModel(model);
        if (!satisfies(chosen))
            chosen.clear();

        const bool capped = capCost < LONG_MAX;
        if (capped && (infeasible || (optimal && chosen.empty()) || result.nodes >= capNodes)) {
            // Nothing (cheaper) among the common words: on with every word.
            capCost = LONG_MAX;
            roundNodes = 200;
            if (!chosen.empty() && !addClashRows(chosen) && (best.empty() || costOf(chosen) < result.cost))
                accept(chosen, bound);
            continue;
        }
        if (infeasible || (optimal && chosen.empty())) {
            // No fill keeps the rows, and every row is a rule: none exists.
            result.status = best.empty() ? Status::NoFill : Status::Optimal;
            result.lowerBound = std::max(result.lowerBound, result.cost);
            return result;
        }
        bool broken = false;
        if (!chosen.empty()) {
            broken = addClashRows(chosen);
            if (!broken && (best.empty() || costOf(chosen) < result.cost))
                accept(chosen, bound);
        }
        if (!capped && std::isfinite(bound) && bound > -1e20)
            result.lowerBound = std::max(result.lowerBound, long(std::ceil(bound - 1e-6)));
        if (result.cost >= 0)
            result.lowerBound = std::min(result.lowerBound, result.cost);
        if (broken)
            continue;  // the same round again, with the rule's rows in
        if (optimal && !capped) {
            result.status = Status::Optimal;
            result.lowerBound = result.cost;
            return result;
        }
        roundNodes *= 2;
    }
}

} // namespace filltree
