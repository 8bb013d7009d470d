#pragma once
#include "puzzle/SharedState.h"

#include <QString>
#include <cstdint>

class Canvas;
class Printer;

// The values one Print command owns and the style printers read and update.
struct PrintJob {
    QString printTitle;
    bool moreToPrint = true;
    std::uint8_t manuscriptPageCount = 0;
};

enum class GridStyle { NumberedGrid = 1, SolutionGrid = 2, ManuscriptGrid = 3 };

// cellNumber of every letter cell (0 for black cells and cells outside the grid).
struct CellNumbers {
    int number[kMaxColumns + 1][kMaxRows + 1] = {};
    int at(int col, int row) const
    {
        return col >= 1 && col <= kMaxColumns && row >= 1 && row <= kMaxRows ? number[col][row] : 0;
    }
};

// Numbers the letter cells of the shared puzzle in reading order.
void NumberCells(CellNumbers& table);

// The shared puzzle's grid size, kept inside the record's limits.
int printColumns();
int printRows();
bool isBlackCell(int col, int row);

// "12 C": the number, a blank and the clue letter of the cell's clue; the
// number alone while no clue has taken the cell.
QString cellLabel(int number, int col, int row);

// The cells of a clue's answer in order, up to the first empty element.
template <typename F>
void forEachAnswerCell(int clue, F&& f)
{
    for (int k = 1; k <= kMaxClues; ++k) {
        const std::int16_t ref = puzzle.answer(clue + 100 * k);
        if (ref == 0)
            return;
        f(decodeCellRef(ref));
    }
}

// The solution byte of a cell; 0 outside the grid arrays.
std::uint8_t solutionAt(CellPos cell);

// A clue's definition; the clue list stops at the first empty one.
QString clueDefinition(int clue);

// A number right-aligned in three characters.
QString threeWide(int n);

// Values from section "PalimpxWin" of the settings file.
QString printSetting(const QString& key, const QString& def);
int printSettingInt(const QString& key, int def);

// PageLength as the Preferences dialog holds it: clamped into 0 to 9.
int printPageLength();

// The text cut with an ellipsis so that it is at most maxWidth wide in the
// canvas's font; "" when not even the ellipsis fits.
QString elidedText(Canvas& cv, const QString& text, int maxWidth);

// How many answer positions of `step` pixels fit from x = `left` to the
// right edge of a page `pageWidth` wide: at least one.
int answerPositionsPerRow(int pageWidth, int left, int step);

// Grid pages and the puzzle page print in landscape, on the open document
// when an earlier page left one open.
void openLandscapeDocument(Printer& printer);
