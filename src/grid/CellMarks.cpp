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

constexpr int kSmallestType = 8;

// The characters the labels and the letters show, without the tails that hang
// below the line (Q, J): their ink bounds the layout; the tails hang into the
// room left below it.
const QString kLabelChars = QStringLiteral("0123456789ABCDEFGHIKLMNOPRSTUVWXYZabcde");
const QString kCapitals = QStringLiteral("ABCDEFGHIKLMNOPRSTUVWXYZ");
const QString kTails = QStringLiteral("JQ");

QFont labelFont(int px)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(px);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// The rows a font's ink takes below the top of its text box.
struct InkRows {
    int top, bottom;
};

InkRows inkRows(const QFont& f, const QString& chars)
{
    const QFontMetrics fm(f);
    const QRect ink = fm.tightBoundingRect(chars);
    return {fm.ascent() + ink.top(), fm.ascent() + ink.bottom()};
}

QFont letterFont(Font font, int px)
{
    font.height = px;
    // The screen's resolution, at which the grid's canvases draw.
    return Canvas::qfontOf(font, 96);
}

CellType computeCellType(const Font& font)
{
    CellType t;
    const bool large = aidOn(Aid::LargeLetters);
    const int classicPx = letterFont(font, 0).pixelSize();
    const int wantedPx = large ? cellSize * 3 / 4 : 0;
    const auto centredTop = [&](int px) { return (cellSize - QFontMetrics(letterFont(font, px)).height()) / 2; };
    t.letterPx = wantedPx;
    t.letterTop = centredTop(wantedPx);
    if (!aidOn(Aid::ClueLetters))
        return t;
    // The labels at a quarter of the cell, their ink a little below its top
    // edge; the letter under them with a clear row between, inside the cell
    // but for the tails of J and Q, which may reach its outline. A larger
    // letter may shrink to the classic size and the labels to 8 pixels; where
    // even that does not fit, the labels go. The letter stands below the tail
    // of a Q label too where any size allows; where none does, that label
    // gives way in its cells.
    const int pad = cellSize / 20;
    const int smallestPx = large ? std::min(wantedPx, classicPx) : 0;
    for (bool clearOfTail : {true, false}) {
        for (int label = std::max(kSmallestType, cellSize / 4 + 1); label >= kSmallestType; --label) {
            const InkRows labelInk = inkRows(labelFont(label), kLabelChars);
            const int labelTop = 1 + pad - labelInk.top;
            const int lowestInk = clearOfTail ? inkRows(labelFont(label), QStringLiteral("Q")).bottom : labelInk.bottom;
            const int first = labelTop + lowestInk + 2;  // the letter's first row
            for (int px = wantedPx; px >= smallestPx; --px) {
                const QFont f = letterFont(font, px);
                const InkRows caps = inkRows(f, kCapitals);
                const int tails = inkRows(f, kTails).bottom;
                // The lowest the letter's box may stand: the capitals inside the
                // outline, the tails down to it.
                const int lowest = std::min(cellSize - 1 - caps.bottom, cellSize - tails);
                const int slack = lowest - (first - caps.top);
                if (slack < 0)
                    continue;
                // Centred in the cell where that clears the labels, else centred below them.
                int top = centredTop(px);
                if (top + caps.top < first || top > lowest)
                    top = first - caps.top + slack / 2;
                return {label, labelTop, px, top, clearOfTail};
            }
        }
    }
    return t;
}

// The number at the left, the clue letter at the right, as one picture kept
// for each pair (number 0 for none, clue 0 for none) and size. Where the two
// would meet, the clue letter gives way.
void drawLabels(Canvas& cv, int x, int y, int number, int clue)
{
    const CellType type = cellType(cv.font);
    const int px = type.labelPx;
    if (px == 0)
        return;
    const quint64 key = (quint64(type.clearOfQTail) << 48) | (quint64(px) << 40) | (quint64(number) << 24)
        | (quint64(clue) << 16) | quint64(cellSize);
    cv.drawPicture(x + 1, y + type.labelTop, key, [&] {
        // A Q whose tail would meet the letter below gives way.
        const bool clueShown = clue > 0 && (type.clearOfQTail || ClueLabel(clue) != QStringLiteral("Q"));
        const QString left = number > 0 ? QString::number(number) : clueShown ? ClueLabel(clue) : QString();
        QString right = number > 0 && clueShown ? ClueLabel(clue) : QString();
        const QFont f = labelFont(px);
        const QFontMetrics fm(f);
        if (1 + fm.horizontalAdvance(left) + 1 > cellSize - 3 - fm.horizontalAdvance(right))
            right.clear();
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

CellType cellType(const Font& letterFont)
{
    // Worked out once for each cell size, letter font and set of aids: every
    // labelled cell of a paint asks.
    struct Cached {
        int cellSize = -1;
        bool labels = false, large = false;
        Font font;
        CellType type;
    };
    static Cached cached;
    Font font = letterFont;
    font.height = 0;
    if (cached.cellSize != cellSize || cached.labels != aidOn(Aid::ClueLetters)
        || cached.large != aidOn(Aid::LargeLetters) || !cached.font.sameGlyphs(font)) {
        cached = {cellSize, aidOn(Aid::ClueLetters), aidOn(Aid::LargeLetters), font, computeCellType(font)};
    }
    return cached.type;
}

void applyLetterSize(Font& font)
{
    // Capitals stand about 0.72 of the type's size: three quarters of the cell
    // give letters some 55% of its height.
    font.height = cellType(font).letterPx;
}

int letterTop(Canvas& cv)
{
    if (!aidOn(Aid::ClueLetters))
        return (cellSize - cv.textHeight(QStringLiteral("H"))) / 2;
    return cellType(cv.font).letterTop;
}

bool cellMarksShown()
{
    return aidOn(Aid::ClueLetters) || aidOn(Aid::ActiveClueTint) || aidOn(Aid::LargeLetters) || aidOn(Aid::Checks);
}
