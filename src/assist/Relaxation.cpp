#include "Relaxation.h"

#include <algorithm>
#include <cmath>

namespace filltree {

namespace {

constexpr double kPriceTolerance = 1e-7;
constexpr double kPivotTolerance = 1e-9;
constexpr double kFeasibleTolerance = 1e-6;
// The inverse is made afresh after so many pivots, before errors gather.
constexpr long kRefactorEvery = 50;
// Equal counts make many pivots degenerate; after so many in a row the
// entering column is the first that prices well (Bland's rule), which
// cannot cycle.
constexpr int kDegenerateRun = 30;

} // namespace

Relaxation::Relaxation(std::vector<double> rhs) : rows_(int(rhs.size())), rhs_(std::move(rhs))
{
    begin_.push_back(0);
}

void Relaxation::addColumn(double cost, std::span<const std::pair<int, int>> entries)
{
    cost_.push_back(cost);
    upper_.push_back(1.0);
    for (const auto& [row, value] : entries) {
        entryRow_.push_back(row);
        entryValue_.push_back(double(value));
    }
    begin_.push_back(std::uint32_t(entryRow_.size()));
    ++words_;
}

double Relaxation::value(std::size_t column) const
{
    if (column >= state_.size())
        return 0;
    if (state_[column] == AtUpper)
        return upper_[column];
    if (state_[column] == AtLower)
        return 0;
    for (int r = 0; r < rows_; ++r)
        if (basis_[std::size_t(r)] == int(column))
            return basic_[std::size_t(r)];
    return 0;
}

std::vector<std::size_t> Relaxation::basicColumns() const
{
    std::vector<std::size_t> out;
    for (int j : basis_)
        if (std::size_t(j) < words_)
            out.push_back(std::size_t(j));
    return out;
}

double Relaxation::objective() const
{
    double sum = 0;
    for (std::size_t j = 0; j < words_; ++j)
        sum += cost_[j] * value(j);
    return sum;
}

// Phase one from a basis of artificials, one per row, minimises their sum;
// where it stays above zero no x meets the rows. Phase two then holds the
// artificials at zero and minimises the cost.
Relaxation::Status Relaxation::solve(long maxPivots, std::span<const std::size_t> hint,
                                     const std::function<bool()>& stop)
{
    const std::size_t all = words_ + std::size_t(rows_);
    if (cost_.size() < all)
        for (int r = 0; r < rows_; ++r) {
            cost_.push_back(0);
            upper_.push_back(kInfinity);
            entryRow_.push_back(r);
            entryValue_.push_back(1.0);
            begin_.push_back(std::uint32_t(entryRow_.size()));
        }
    // Phase two of an earlier solve held the artificials at zero.
    std::fill(upper_.begin() + std::ptrdiff_t(words_), upper_.end(), kInfinity);
    for (int r = 0; r < rows_; ++r)
        if (rhs_[std::size_t(r)] < 0)
            return Status::Infeasible;
    state_.assign(all, AtLower);
    basis_.resize(std::size_t(rows_));
    for (int r = 0; r < rows_; ++r) {
        basis_[std::size_t(r)] = int(words_) + r;
        state_[words_ + std::size_t(r)] = Basic;
    }
    if (!refactor())
        return Status::OutOfPivots;
    std::vector<double> phaseOne(all, 0.0);
    for (std::size_t j = words_; j < all; ++j)
        phaseOne[j] = 1.0;
    if (!optimise(phaseOne, maxPivots, hint, stop))
        return Status::OutOfPivots;
    double artificial = 0;
    for (int r = 0; r < rows_; ++r)
        if (basis_[std::size_t(r)] >= int(words_))
            artificial += basic_[std::size_t(r)];
    if (artificial > kFeasibleTolerance)
        return Status::Infeasible;
    for (std::size_t j = words_; j < all; ++j)
        upper_[j] = 0;
    if (!optimise(cost_, maxPivots, hint, stop))
        return Status::OutOfPivots;
    return Status::Optimal;
}

bool Relaxation::optimise(const std::vector<double>& cost, long maxPivots, std::span<const std::size_t> hint,
                          const std::function<bool()>& stop)
{
    const std::size_t all = cost.size();
    const std::size_t m = std::size_t(rows_);
    std::vector<double> dual(m), column(m);
    long sinceRefactor = 0;
    int degenerate = 0;
    for (;;) {
        if (sinceRefactor >= kRefactorEvery) {
            if (!refactor())
                return false;
            sinceRefactor = 0;
        }
        // The duals: the basic costs through the inverse.
        std::fill(dual.begin(), dual.end(), 0.0);
        for (std::size_t r = 0; r < m; ++r) {
            const double c = cost[std::size_t(basis_[r])];
            if (c != 0)
                for (std::size_t k = 0; k < m; ++k)
                    dual[k] += c * inverse(int(r), int(k));
        }
        // Pricing: the column whose move lowers the cost most, or with
        // Bland's rule the first that lowers it at all.
        const bool bland = degenerate >= kDegenerateRun;
        std::size_t entering = all;
        double best = kPriceTolerance;
        auto price = [&](std::size_t j) {
            if (state_[j] == Basic || upper_[j] == 0)
                return false;
            double d = cost[j];
            for (std::uint32_t e = begin_[j]; e < begin_[j + 1]; ++e)
                d -= dual[std::size_t(entryRow_[e])] * entryValue_[e];
            const double gain = state_[j] == AtLower ? -d : d;
            if (gain <= best)
                return false;
            entering = j;
            best = gain;
            return bland;
        };
        for (std::size_t j : hint)
            if (j < words_ && price(j))
                break;
        if (entering == all)
            for (std::size_t j = 0; j < all; ++j)
                if (price(j))
                    break;
        if (entering == all)
            return true;
        if (pivots_ >= maxPivots)
            return false;
        constexpr long kStopAskedEvery = 64;
        if (stop && pivots_ % kStopAskedEvery == 0 && stop())
            return false;
        ++pivots_;
        ++sinceRefactor;
        // The entering column through the inverse.
        std::fill(column.begin(), column.end(), 0.0);
        for (std::uint32_t e = begin_[entering]; e < begin_[entering + 1]; ++e) {
            const int row = entryRow_[e];
            for (std::size_t r = 0; r < m; ++r)
                column[r] += inverse(int(r), row) * entryValue_[e];
        }
        // Rising from its lower bound the basic values fall by t times the
        // column; falling from its upper bound they rise.
        const double direction = state_[entering] == AtLower ? 1.0 : -1.0;
        double step = upper_[entering];
        int leaving = -1;
        bool leavesAtUpper = false;
        double leavingSize = 0;
        for (std::size_t r = 0; r < m; ++r) {
            const double a = direction * column[r];
            const double u = upper_[std::size_t(basis_[r])];
            double t;
            bool atUpper;
            if (a > kPivotTolerance) {
                t = std::max(0.0, basic_[r]) / a;
                atUpper = false;
            } else if (a < -kPivotTolerance && u != kInfinity) {
                t = std::max(0.0, u - basic_[r]) / -a;
                atUpper = true;
            } else {
                continue;
            }
            if (t < step - 1e-12 || (t <= step + 1e-12 && leaving >= 0 && std::abs(a) > leavingSize)) {
                step = t;
                leaving = int(r);
                leavesAtUpper = atUpper;
                leavingSize = std::abs(a);
            }
        }
        if (step == kInfinity)
            return false;  // unbounded: cannot happen with costs bounded below, but never loop on it
        degenerate = step < 1e-12 ? degenerate + 1 : 0;
        for (std::size_t r = 0; r < m; ++r)
            basic_[r] -= direction * step * column[r];
        if (leaving < 0) {
            // The entering column reaches its other bound first.
            state_[entering] = state_[entering] == AtLower ? AtUpper : AtLower;
            continue;
        }
        const std::size_t out = std::size_t(basis_[std::size_t(leaving)]);
        state_[out] = leavesAtUpper ? AtUpper : AtLower;
        basic_[std::size_t(leaving)] = state_[entering] == AtLower ? step : upper_[entering] - step;
        basis_[std::size_t(leaving)] = int(entering);
        state_[entering] = Basic;
        // The inverse after the pivot on the entering column's leaving row.
        const double pivot = column[std::size_t(leaving)];
        for (std::size_t k = 0; k < m; ++k)
            inverse(leaving, int(k)) /= pivot;
        for (std::size_t r = 0; r < m; ++r) {
            if (int(r) == leaving || column[r] == 0)
                continue;
            const double f = column[r];
            for (std::size_t k = 0; k < m; ++k)
                inverse(int(r), int(k)) -= f * inverse(leaving, int(k));
        }
    }
}

// The inverse of the basis by Gauss-Jordan with partial pivoting, and the
// basic values from it.
bool Relaxation::refactor()
{
    const std::size_t m = std::size_t(rows_);
    std::vector<double> b(m * m, 0.0);
    for (std::size_t r = 0; r < m; ++r) {
        const std::size_t j = std::size_t(basis_[r]);
        for (std::uint32_t e = begin_[j]; e < begin_[j + 1]; ++e)
            b[std::size_t(entryRow_[e]) * m + r] = entryValue_[e];
    }
    inverse_.assign(m * m, 0.0);
    for (std::size_t r = 0; r < m; ++r)
        inverse_[r * m + r] = 1.0;
    for (std::size_t c = 0; c < m; ++c) {
        std::size_t p = c;
        for (std::size_t r = c + 1; r < m; ++r)
            if (std::abs(b[r * m + c]) > std::abs(b[p * m + c]))
                p = r;
        if (std::abs(b[p * m + c]) < 1e-12)
            return false;
        if (p != c)
            for (std::size_t k = 0; k < m; ++k) {
                std::swap(b[p * m + k], b[c * m + k]);
                std::swap(inverse_[p * m + k], inverse_[c * m + k]);
            }
        const double d = b[c * m + c];
        for (std::size_t k = 0; k < m; ++k) {
            b[c * m + k] /= d;
            inverse_[c * m + k] /= d;
        }
        for (std::size_t r = 0; r < m; ++r) {
            if (r == c || b[r * m + c] == 0)
                continue;
            const double f = b[r * m + c];
            for (std::size_t k = 0; k < m; ++k) {
                b[r * m + k] -= f * b[c * m + k];
                inverse_[r * m + k] -= f * inverse_[c * m + k];
            }
        }
    }
    // The basic values: the inverse times what the bound columns leave of b.
    std::vector<double> rest = rhs_;
    for (std::size_t j = 0; j < state_.size(); ++j)
        if (state_[j] == AtUpper)
            for (std::uint32_t e = begin_[j]; e < begin_[j + 1]; ++e)
                rest[std::size_t(entryRow_[e])] -= upper_[j] * entryValue_[e];
    basic_.assign(m, 0.0);
    for (std::size_t r = 0; r < m; ++r)
        for (std::size_t k = 0; k < m; ++k)
            basic_[r] += inverse_[r * m + k] * rest[k];
    return true;
}

} // namespace filltree
