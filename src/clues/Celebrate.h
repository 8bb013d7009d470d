#pragma once
#include <QColor>
#include <functional>
#include <memory>

class Canvas;
class RandomSource;
struct PuzzleRecord;

// The celebration of a solved puzzle: randomly coloured letters flashing over
// the grid in batches, the screen following at the pause after each batch.

inline constexpr int kCelebrationBatches = 112;
inline constexpr int kPicksPerBatch = 10;

// Colour number 1..8 of the celebration's table.
QColor celebrationColour(int number);

// One pick: a row, then a column, then a colour number are drawn; the font
// takes the colour, and a letter cell shows its entry in it.
void celebrationPick(Canvas& canvas, const PuzzleRecord& record, RandomSource& random);

// All the batches; pauseAndGoOn runs after each and returns false to stop
// (the puzzle went away meanwhile). True when every batch ran.
bool runCelebration(Canvas& canvas, const PuzzleRecord& record, RandomSource& random,
                    const std::function<bool()>& pauseAndGoOn);

// The one generator the celebration draws from (seeded from the clock);
// tests install their own. Returns the previous one.
RandomSource& celebrationRandom();
std::unique_ptr<RandomSource> installCelebrationRandom(std::unique_ptr<RandomSource> random);
