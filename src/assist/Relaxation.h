#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <utility>
#include <vector>

// The linear relaxation of a fill: least cost of x with A x = b and every
// x between 0 and 1, where a column is a word (a 1 in its first letter's row,
// its letters' counts in theirs) and b the clues of each first letter and the
// pool's counts. Its optimum says which words carry the pool's letters best
// taken together, which no word-by-word order can see.
//
// A bounded primal simplex over an explicit inverse of the basis: the rows
// are few (a first letter's and a letter's each, at most 52), the columns
// many, so that pricing the columns is the work and the inverse is cheap.
namespace filltree {

class Relaxation {
public:
    enum class Status { Optimal, Infeasible, OutOfPivots };

    explicit Relaxation(std::vector<double> rhs);
    // entries: (row, value) pairs, each row at most once. Every column is
    // added before the first solve.
    void addColumn(double cost, std::span<const std::pair<int, int>> entries);
    // hint: columns likely in the optimum (those of a like problem's),
    // priced before the others, so that few pivots find it again. stop,
    // asked every few pivots, ends the solve early (OutOfPivots): a search
    // whose answer is no longer wanted does not finish a long first solve.
    Status solve(long maxPivots, std::span<const std::size_t> hint = {}, const std::function<bool()>& stop = {});
    // The word columns of the basis.
    std::vector<std::size_t> basicColumns() const;

    std::size_t columns() const { return cost_.size(); }
    double value(std::size_t column) const;
    double objective() const;
    long pivots() const { return pivots_; }

private:
    enum State : std::uint8_t { Basic, AtLower, AtUpper };
    bool optimise(const std::vector<double>& cost, long maxPivots, std::span<const std::size_t> hint,
                  const std::function<bool()>& stop);
    bool refactor();
    double& inverse(int r, int c) { return inverse_[std::size_t(r) * std::size_t(rows_) + std::size_t(c)]; }

    int rows_;
    std::vector<double> rhs_;
    // Every column, the words' and then one artificial per row.
    std::vector<double> cost_;
    std::vector<double> upper_;
    std::vector<std::uint32_t> begin_;  // of a column's entries
    std::vector<int> entryRow_;
    std::vector<double> entryValue_;
    std::vector<State> state_;
    std::vector<int> basis_;  // the basic column of each row
    std::vector<double> basic_;  // its value
    std::vector<double> inverse_;  // of the basis, row-major
    std::size_t words_ = 0;
    long pivots_ = 0;
    static constexpr double kInfinity = std::numeric_limits<double>::infinity();
};

} // namespace filltree
