#pragma once
#include "puzzle/PuzzleRecord.h"

#include <QString>
#include <QStringList>
#include <random>

// The random numbers the builder draws its start cells from.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock() = 0;
    // A uniform draw from 1..n.
    virtual int between1And(int n) = 0;
};

class ClockRandom : public RandomSource {
public:
    void seedFromClock() override;
    int between1And(int n) override;

private:
    std::mt19937 engine_;
};

// Draws the same numbers on every run, from a fixed seed: for made samples,
// tests and benchmarks that must build the same grid each time.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(unsigned seed) : seed_(seed) {}
    void seedFromClock() override { engine_.seed(seed_); }
    int between1And(int n) override { return std::uniform_int_distribution<int>(1, n)(engine_); }
    std::mt19937& engine() { return engine_; }

private:
    unsigned seed_;
    std::mt19937 engine_;
};

// What building a puzzle from a quotation came to.
enum class BuildOutcome {
    Built,
    NoQuotation,      // nothing of the text is kept: no letter and no space
    AcrosticTooLong,  // an acrostic letter found no free letter cell
    // Rebuilding an edited puzzle: the quotation has a letter for every
    // acrostic letter, but the answers kept from the old puzzle take them.
    AnswersFillQuotation,
};

struct GridSize {
    int columns = 10;
    int rows = 8;
    int best = 10;  // the remainder of the chosen size
};

// The kept characters of the quotation's lines, upper-cased, at most 341:
// spaces and the letters A to Z; the lines end at the first empty one.
QByteArray collectQuotation(const QStringList& lines);

// The grid for n kept characters (n >= 1).
GridSize chooseGridSize(int n);

// Builds a fresh record from the quotation's lines and the acrostic. The
// record is written only when the outcome is Built.
BuildOutcome buildPuzzle(PuzzleRecord& record, const QStringList& lines, const QString& acrostic,
                         RandomSource& random);
