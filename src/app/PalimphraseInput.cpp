// Mouse and keyboard input on the grid.
#include "Palimphrase.h"
#include "aids/TypeAnswer.h"
#include "grid/GridDisplay.h"
#include "grid/GridInput.h"
#include "platform/ErrorGuard.h"
#include "platform/KeyPreview.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "puzzle/SharedState.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

// Passes grid clicks and key presses to the free input functions and shows what they drew.
// connectInput hooks up the boxes and the key preview; a handler then gathers the canvases and
// sizes in an InputViews, lets the input function draw, and has the changed images copied to the
// screen. The views point at the boxes' own canvases, so they are built anew for each event.
InputViews TPalimphrase::inputViews()
{
    InputViews v;
    v.grid = {&GridImage->canvas(), GridImage->width(), GridImage->height()};
    v.strip = {&AcrosticInputBox->canvas(), AcrosticInputBox->width(), AcrosticInputBox->height()};
    v.answers = {&AcrosticInputBox2->canvas(), AcrosticInputBox2->width(), AcrosticInputBox2->height()};
    v.panelWidth = AcrosticPanel->width();
    return v;
}

void TPalimphrase::showDrawing()
{
    // Only the backing images changed: the screen copies them, nothing is painted again.
    for (PaintBox* box : {GridImage, AcrosticInputBox, AcrosticInputBox2})
        box->update();
    Document.announceAnswers();
}

void TPalimphrase::connectInput()
{
    GridImage->onMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { GridImageMouseDown(x, y); };
    AcrosticInputBox->onMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int) {
        AcrosticInputBoxMouseDown(x);
    };
    AcrosticInputBox2->onMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int) {
        AcrosticInputBox2MouseDown(x);
    };
    keyPreview_ = new KeyPreview(this, [this](int key) { FormKeyPress(key); });
}

void TPalimphrase::GridImageMouseDown(int X, int Y)
{
    InputViews v = inputViews();
    ::GridImageMouseDown(v, X, Y);
    showDrawing();
    Document.announceCursor();
}

namespace {

// A key meant for a text box of the window is not an answer letter.
bool typingIntoTextBox()
{
    QWidget* w = QApplication::focusWidget();
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w)
        || qobject_cast<QAbstractSpinBox*>(w);
}

} // namespace

void TPalimphrase::FormKeyPress(int Key)
{
    if (PuzzleMode == EditingAcrostic && !typingIntoTextBox()) {
        InputViews v = inputViews();
        if (typeAnswerKey(v, Key)) {
            showDrawing();
            return;
        }
    }
    if (cursorCol == 0 && cursorRow == 0)
        return;
    // A key draws one cell: the cursor's, or the one Backspace stepped back to;
    // typing on past a black cell lights the next word too.
    QRegion typed = gridCellRect(cursorCol, cursorRow);
    InputViews v = inputViews();
    const EntriesSnapshot before = snapshotEntries(puzzle);
    typed += ::FormKeyPress(v, Key);
    if (cursorCol != 0 || cursorRow != 0)
        typed += gridCellRect(cursorCol, cursorRow);
    GridImage->update(typed);
    Document.announceLetters(before, acceptedKey(Key), false);
    Document.announceCursor();
    Document.announceAnswers();
}
