#pragma once
#include "AppFixture.h"
#include "platform/PaintBox.h"
#include "puzzle/SharedState.h"

#include <QSet>
#include <QTest>
#include <vector>

inline const QColor kWhite(255, 255, 255), kYellow(255, 255, 0), kNavy(0, 0, 128), kGrey(128, 128, 128),
    kSlotGrey(161, 161, 161), kBlack(0, 0, 0);

// A record drawn as text: one string per row, '#' a black cell, '.' a letter
// cell without a letter; firsts are the clues' first-letter cells in clue order.
PuzzleRecord gridRecord(const QStringList& rows, const std::vector<CellPos>& firsts);

// The real main window with a puzzle on screen, driven by clicks and keys.
class InputTest : public AppTest {
protected:
    void SetUp() override;

    // Puts the record on screen through the menu: Solve, Open or New.
    void solve(const PuzzleRecord& rec);
    void open(const PuzzleRecord& rec);
    void newPuzzle(const QString& quote, const QString& acrostic);

    QPoint cellCentre(int c, int r) const;
    void clickCell(int c, int r);
    void clickGrid(int x, int y);
    void clickStrip(int x);
    void clickAnswerStrip(int x);
    // Keys as typed on the keyboard, into whatever has the focus.
    void type(const QString& keys);
    void key(Qt::Key k);

    QSet<QRgb> colours(PaintBox* box, const QRect& r);
    QSet<QRgb> cell(int c, int r);                // interior of a grid cell
    QSet<QRgb> stripCell(int clue);               // interior of an acrostic-strip cell
    QSet<QRgb> slot(int k);                       // interior of an answer slot
    static QSet<QRgb> only(const QColor& c) { return {c.rgb()}; }
    static QSet<QRgb> letterOn(const QColor& fill) { return {fill.rgb(), kNavy.rgb()}; }
    int slotLeft(int k);

    QString path;
    int fileCount = 0;
};
