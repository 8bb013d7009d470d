#include "Celebrate.h"
#include "grid/CellMarks.h"
#include "platform/AnsiText.h"
#include "puzzle/PuzzleBuilder.h"
#include "platform/Canvas.h"
#include "puzzle/SharedState.h"

namespace {

std::unique_ptr<RandomSource>& current()
{
    static std::unique_ptr<RandomSource> random;
    return random;
}

} // namespace

QColor celebrationColour(int number)
{
    static const QColor table[8] = {
        {255, 0, 0},    // red
        {128, 0, 128},  // purple
        {255, 0, 255},  // fuchsia
        {255, 255, 0},  // yellow
        {0, 255, 255},  // aqua
        {128, 0, 0},    // maroon
        {0, 255, 0},    // lime
        {0, 0, 255},    // blue
    };
    // Numbers count from 1 and are clamped: 0 gives red, 9 gives blue.
    return table[qBound(1, number, 8) - 1];
}

void celebrationPick(Canvas& cv, const PuzzleRecord& record, RandomSource& random)
{
    const int row = random.between1And(record.rowCount);
    const int col = random.between1And(record.columnCount);
    // All three numbers are drawn before any check, so a pick that paints nothing still uses up as
    // many as one that does.
    const int colour = random.between1And(8);
    cv.font.color = celebrationColour(colour);
    if (record.sol(col, row) == kBlackCell)
        return;
    const std::uint8_t code = record.entry(col, row);
    if (code == 0)
        return;
    const QString letter(ansiChar(code));
    // Centres the letter across its cell: in column 3, with cells of 20 and a letter 8 wide, x is
    // gridLeft + 40 + 6.
    cv.textOut(gridLeft + (col - 1) * cellSize + (cellSize - cv.textWidth(letter)) / 2,
               gridTop + (row - 1) * cellSize + glyphTop, letter);
}

bool runCelebration(Canvas& cv, const PuzzleRecord& record, RandomSource& random,
                    const std::function<bool()>& pauseAndGoOn)
{
    // Over cells the aids label, tint or mark, each coloured letter covers
    // only the letter already there: the rest of the cell keeps its look.
    // Whatever paints during a pause draws as ever.
    for (int batch = 0; batch < kCelebrationBatches; ++batch) {
        cv.clearTextBox = cellMarksShown();
        for (int pick = 0; pick < kPicksPerBatch; ++pick)
            celebrationPick(cv, record, random);
        cv.clearTextBox = false;
        if (!pauseAndGoOn())
            return false;
    }
    return true;
}

RandomSource& celebrationRandom()
{
    // Covers the first use as well as a null source installed earlier.
    if (!current())
        current() = std::make_unique<ClockRandom>();
    return *current();
}

std::unique_ptr<RandomSource> installCelebrationRandom(std::unique_ptr<RandomSource> random)
{
    // After the swap the parameter holds the former source, or null if there was none. The caller
    // now owns it, and a reference taken from celebrationRandom before lasts only as long as that
    // owner.
    std::swap(current(), random);
    return random;
}
