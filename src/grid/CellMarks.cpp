#include "CellMarks.h"
#include "ScreenColours.h"
#include "puzzle/AidSwitches.h"
#include "puzzle/Checks.h"
#include "platform/Canvas.h"
#include "puzzle/SharedState.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

bool solvingView()
{
    return PuzzleMode == Solving || PuzzleMode == Deleted;
}

// Small type for the corners, a quarter of the cell, readable down to 6 pixels:
// the number at the left, the clue letter at the right, as one picture kept
// for each pair (number 0 for none, clue 0 for none) and cell size.
void drawLabels(Canvas& cv, int x, int y, int number, int clue)
{
    const quint64 key = (quint64(number) << 24) | (quint64(clue) << 16) | quint64(cellSize);
    cv.drawPicture(x + 1, y + 1, key, [&] {
        const QString left = number > 0 ? QString::number(number) : clue > 0 ? ClueLabel(clue) : QString();
        const QString right = number > 0 && clue > 0 ? ClueLabel(clue) : QString();
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(std::max(6, cellSize / 4 + 1));
        f.setStyleStrategy(QFont::NoAntialias);
        const QFontMetrics fm(f);
        QImage img(std::max(1, cellSize - 1), fm.height(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setFont(f);
        p.setPen(ScreenColours::Black);
        p.drawText(1, fm.ascent(), left);
        p.drawText(cellSize - 3 - fm.horizontalAdvance(right), fm.ascent(), right);
        return img;
    });
}

} // namespace

QColor cellFill(int c, int r, const QColor& fill)
{
    if (fill == ScreenColours::LetterCell && !litWord.isEmpty() && aidOn(Aid::WholeWord) && solvingView()
        && litWord.contains(makeCellRef(c, r)))
        return ScreenColours::WordTint;
    if (fill != ScreenColours::LetterCell || tintedClue == 0 || !solvingView() || !aidOn(Aid::ActiveClueTint))
        return fill;
    return clueOfCell(puzzle, c, r) == tintedClue ? ScreenColours::ClueTint : fill;
}

QColor letterColour(int c, int r, const QColor& colour)
{
    if (pencilCells.isEmpty() || !aidOn(Aid::Pencil) || !solvingView() || !pencilCells.contains(makeCellRef(c, r)))
        return colour;
    return ScreenColours::Pencil;
}

QColor stripFill(int clue, const QColor& fill)
{
    if (fill != ScreenColours::LetterCell || !aidOn(Aid::GreyCompleted) || !solvingView() || !completedClues.contains(clue))
        return fill;
    return ScreenColours::Completed;
}

int quotationNumber(int col, int row)
{
    if (puzzle.sol(col, row) == kBlackCell)
        return 0;
    int n = 0;
    for (int r = 1; r <= row; ++r)
        for (int c = 1; c <= (r == row ? col : puzzle.columnCount); ++c)
            if (puzzle.sol(c, r) != kBlackCell)
                ++n;
    return n;
}

void decorateGridCell(Canvas& cv, int c, int r, int number)
{
    if (!solvingView())
        return;
    const int x = gridLeft + (c - 1) * cellSize;
    const int y = gridTop + (r - 1) * cellSize;
    if (aidOn(Aid::ClueLetters)) {
        drawLabels(cv, x, y, number > 0 ? number : quotationNumber(c, r), clueOfCell(puzzle, c, r));
    }
    if ((aidOn(Aid::Checks) || aidOn(Aid::MoreChecks)) && puzzle.entry(c, r) == puzzle.sol(c, r)
        && wasRevealed(puzzleFile, {c, r})) {
        // A small red corner: this letter was given, not found.
        const int t = std::max(3, cellSize / 5);
        const QColor brush = cv.brushColor;
        const Pen pen = cv.pen;
        cv.pen.style = PenStyle::Clear;
        cv.brushColor = ScreenColours::Mistake;
        cv.polygon({{x + cellSize - t, y + cellSize}, {x + cellSize, y + cellSize}, {x + cellSize, y + cellSize - t}});
        cv.brushColor = brush;
        cv.pen = pen;
    }
    if (!checkedCells.isEmpty() && checkedCells.contains(makeCellRef(c, r)) && puzzle.entry(c, r) != 0
        && puzzle.entry(c, r) != puzzle.sol(c, r)) {
        // A red cross: a check found this letter wrong.
        const Pen pen = cv.pen;
        const int inset = cellSize / 4;
        cv.pen = Pen{ScreenColours::Mistake, 2, PenStyle::Solid};
        cv.polyline({{x + inset, y + inset}, {x + cellSize - inset, y + cellSize - inset}});
        cv.polyline({{x + cellSize - inset, y + inset}, {x + inset, y + cellSize - inset}});
        cv.pen = pen;
    }
}

void decorateStripCell(Canvas& cv, int left, int clue)
{
    if (aidOn(Aid::ClueLetters))
        drawLabels(cv, left, 0, 0, clue);
}

void applyLetterSize(Font& font)
{
    // Capitals stand about 0.72 of the type's size: three quarters of the cell
    // give letters some 55% of its height.
    font.height = aidOn(Aid::LargeLetters) ? cellSize * 3 / 4 : 0;
}
