/*
 * Lets the solver fill in one clue's answer in a small window, writing each letter straight into
 * the shared puzzle's entries. clueNumber has to be set before the showing; FormShow then sizes
 * the box to one cell per answer letter and paints it. The cursor is cursorX, a pixel offset into
 * the box, with noCursor() standing for none. FormKeyPress handles typed characters, while AidKey
 * handles cursor, clue-switching and undo keys when their aids are on. Around a change of letters,
 * a snapshot of the entries is taken first and handed to lettersTyped afterwards.
 */
#include "SolveWindow.h"
#include "puzzle/Acrostic.h"
#include "CellMarks.h"
#include "GridDisplay.h"
#include "ScreenColours.h"
#include "puzzle/AidSwitches.h"
#include "platform/WindowKeys.h"
#include "platform/Fonts.h"
#include "platform/KeyPreview.h"
#include "platform/PaintBox.h"
#include "platform/SystemMetrics.h"
#include "puzzle/SharedState.h"

#include <QFontMetrics>
#include <QKeyEvent>

namespace {

constexpr int kBackspace = 8, kEnter = 13, kEsc = 27;

// The window's own font, which the answer letters are drawn and centred in.
Font windowFont()
{
    Font f;
    f.name = QStringLiteral("System");
    f.height = 13;
    f.bold = true;
    return f;
}

int acceptedAnswerKey(int key)
{
    // Capitals and small letters differ by 32, so e (101) becomes E (69). A result of 0 means the
    // key is not one the answer takes.
    if (key >= 'a' && key <= 'z')
        key -= 'a' - 'A';
    return key == kBackspace || key == kEnter || key == ' ' || key == '+' || (key >= 'A' && key <= 'Z') ? key : 0;
}

} // namespace

TSolveWindow::TSolveWindow(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("SolveWindow"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ScreenColours::StripBackground);
    setPalette(pal);
    setAutoFillBackground(true);
    QFont f(resolveFontFace(QStringLiteral("System")));
    f.setPixelSize(13);
    f.setBold(true);
    setFont(f);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont labelFont(QStringLiteral("Arial"));
    labelFont.setPixelSize(13);
    labelFont.setBold(true);
    Label1->setFont(labelFont);
    QPalette lp = Label1->palette();
    lp.setColor(QPalette::WindowText, QColor(128, 0, 0));
    Label1->setPalette(lp);

    SolveInputBox = new PaintBox(this);
    SolveInputBox->setObjectName(QStringLiteral("SolveInputBox"));
    SolveInputBox->canvas().font = windowFont();
    SolveInputBox->onPaint = [this] { PaintAnswerBox(); };
    SolveInputBox->onMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int) {
        SolveInputBoxMouseDown(x);
    };

    keyPreview_ = new KeyPreview(this, [this](int key) { FormKeyPress(key); });
    windowKeys_ = new WindowKeys(this, [this](const QKeyEvent& e) { return AidKey(e); });
    // Comes last because it measures Label1's font and the answer box's canvas font, which must
    // both be set by then.
    FormCreate();
}

void TSolveWindow::FormCreate()
{
    const SystemMetrics& sm = systemMetrics();
    Label1->setGeometry(8, 8, 21 * cellSize, QFontMetrics(Label1->font()).height());
    // Centred over the grid. Height counts the caption, as the window's outer size does.
    const int height = sm.cyMenu + Label1->height() + cellSize + 40;
    const int width = 21 * cellSize + 16;
    const int top = sm.cyMenu + (13 * cellSize - height) / 2 + 3;
    const int left = (sm.cxFullScreen - width) / 2;
    // The fixed size leaves out the caption that height counts. FormShow adds the number row to
    // this height, so it is kept without that row.
    plainHeight_ = qMax(1, height - sm.cyCaption);
    setFixedSize(width, plainHeight_);
    move(left, top);
    // The definition at the top.
    Label1->move(8, 8);
    // Letters sit centred in the answer's cells.
    boxGlyphTop = std::int16_t((cellSize - SolveInputBox->canvas().textHeight(QStringLiteral("H"))) / 2);
}

std::int16_t TSolveWindow::noCursor() const
{
    // Lies right of the cells of an answer of up to 33 letters, whose last cell starts at 32 *
    // cellSize. PaintAnswerBox then finds no cell at or past the cursor and paints them all white.
    return std::int16_t(33 * cellSize);
}

int TSolveWindow::answerLetters() const
{
    return answerLength(puzzle, clueNumber);
}

void TSolveWindow::FormShow()
{
    // No cursor yet: every cell white.
    cursorX = noCursor();
    // The clue's label in the caption, its definition above the answer.
    setWindowTitle(QStringLiteral("Acrostic Clue ") + ClueLabel(clueNumber));
    Label1->setText(clueNumber >= 1 && clueNumber <= kMaxClues ? puzzle.clueDefinition(clueNumber) : QString());
    // One cell per answer letter.
    const int w = cellSize * answerLetters();
    SolveInputBox->canvas().brushColor = ScreenColours::LetterCell;
    // The extra pixel holds the last cell's right outline. typeAnswerKey also relies on this exact
    // width to tell that the cursor has passed the last letter.
    SolveInputBox->setGeometry(8, Label1->y() + Label1->height() + 8, w + 1, cellSize + numberRowHeight());
    // The number row's aid may have been switched since the last showing, so the height is checked
    // each time.
    if (plainHeight_ > 0 && height() != plainHeight_ + numberRowHeight())
        setFixedSize(width(), plainHeight_ + numberRowHeight());
    if (cursorOnFirstEmpty) {
        // The request holds for one showing only.
        cursorOnFirstEmpty = false;
        int k = 1;
        // Stops short of the last letter, so a full answer puts the cursor there instead of past
        // the end. With the first two of five letters filled, k ends at 3 and the cursor at 2 *
        // cellSize.
        for (; k < answerLetters(); ++k) {
            const CellPos p = AnswerCell(puzzle, clueNumber + 100 * k);
            if (puzzle.entry(p.col, p.row) == 0 || puzzle.entry(p.col, p.row) == ' ')
                break;
        }
        if (answerLetters() > 0)
            cursorX = std::int16_t((k - 1) * cellSize);
    }
    // Paint the answer as the solver has it so far.
    PaintAnswerBox();
    SolveInputBox->update();
}

void TSolveWindow::PaintAnswerBox()
{
    Canvas& cv = SolveInputBox->canvas();
    cv.pen = Pen{ScreenColours::Black, 1, PenStyle::Solid};
    cv.font.color = ScreenColours::Letter;
    const int letters = answerLetters();
    int x = 0;
    for (int k = 1; k <= letters; ++k) {
        // The cursor's cell and those right of it are yellow, the ones before it white: with
        // cellSize 20 and cursorX 40, the first two cells are white and the third starts the
        // yellow.
        cv.brushColor = x >= cursorX ? ScreenColours::Highlight : ScreenColours::LetterCell;
        cv.rectangle(x, 0, x + cellSize + 1, cellSize);
        const CellPos p = AnswerCell(puzzle, clueNumber + 100 * k);
        if (const std::uint8_t e = puzzle.entry(p.col, p.row)) {
            const QString letter = letterText(e);
            cv.font.color = letterColour(p.col, p.row, ScreenColours::Letter);
            cv.textOut(x + (cellSize - cv.textWidth(letter)) / 2, boxGlyphTop, letter);
        }
        x += cellSize;
    }
    if (numberRowHeight() > 0)
        paintNumbers(cv);
    SolveInputBox->update();
}

int TSolveWindow::numberRowHeight() const
{
    // Half a cell, but at least 10 pixels: cells of 16 give 10, cells of 30 give 15. Zero means no
    // number row, which the callers use as the test.
    return aidOn(Aid::ClueWindowNumbers) ? std::max(10, cellSize / 2) : 0;
}

void TSolveWindow::paintNumbers(Canvas& cv)
{
    const int rowTop = cellSize;
    // The answer letters are drawn and centred with this same canvas font, so it is put back after
    // the small numbers.
    const Font kept = cv.font;
    cv.brushColor = ScreenColours::StripBackground;
    cv.fillRect(0, rowTop, SolveInputBox->width(), rowTop + numberRowHeight());
    cv.font.bold = false;
    cv.font.height = numberRowHeight() - 2;
    cv.font.color = ScreenColours::Black;
    for (int k = 1; k <= answerLetters(); ++k) {
        const CellPos p = AnswerCell(puzzle, clueNumber + 100 * k);
        // A column of 0 marks a letter without a cell in the grid; its number stays blank.
        const QString n = p.col != 0 ? QString::number(quotationNumber(p.col, p.row)) : QString();
        cv.textOut((k - 1) * cellSize + (cellSize - cv.textWidth(n)) / 2, rowTop + 1, n);
    }
    cv.font = kept;
}

void TSolveWindow::SolveInputBoxMouseDown(int X)
{
    if (cellSize <= 0)
        return;
    // A click right of the last letter (its outline's last pixel column) sets no cursor.
    const bool onALetter = X >= 0 && X / cellSize < answerLetters();
    // Dividing and multiplying again snaps the click to its cell's left edge. With five cells of
    // 20 pixels, 47 gives 40, while 100 falls in a sixth cell and clears the cursor.
    cursorX = onALetter ? std::int16_t((X / cellSize) * cellSize) : noCursor();
    PaintAnswerBox();
}

bool TSolveWindow::answerFull() const
{
    const int letters = answerLetters();
    for (int k = 1; k <= letters; ++k) {
        const CellPos p = AnswerCell(puzzle, clueNumber + 100 * k);
        const std::uint8_t e = puzzle.entry(p.col, p.row);
        if (e == 0 || e == ' ')
            return false;
    }
    // An answer without letters does not count as full. Letters are not compared with the
    // solution, so a wrong but complete answer does.
    return letters > 0;
}

// Left, Right, Home and End move the cursor over the answer; Delete erases its letter in place.
bool TSolveWindow::moveKey(const QKeyEvent& e)
{
    const int letters = answerLetters();
    if (letters <= 0 || cellSize <= 0)
        return false;
    // Turns the pixel offset into a cell index from 0, with -1 for no cursor. Without one, Left
    // enters at the last letter and Right at the first; at the ends the cursor stops and does not
    // wrap.
    const int at = cursorX < noCursor() ? cursorX / cellSize : -1;
    int to = -1;
    switch (e.key()) {
    case Qt::Key_Left: to = at < 0 ? letters - 1 : std::max(0, at - 1); break;
    case Qt::Key_Right: to = at < 0 ? 0 : std::min(letters - 1, at + 1); break;
    case Qt::Key_Home: to = 0; break;
    case Qt::Key_End: to = letters - 1; break;
    case Qt::Key_Delete: {
        // With no letter under the cursor Delete changes nothing, but still counts as handled.
        if (at < 0 || at >= letters)
            return true;
        const CellPos p = AnswerCell(puzzle, clueNumber + 100 * (at + 1));
        // Taken before the entry is cleared, or lettersTyped would be given a state that already
        // has the change. The space passed with it is what the space bar would report.
        const EntriesSnapshot before = snapshotEntries(puzzle);
        puzzle.setEntry(p.col, p.row, 0);
        puzzleModified = true;
        PaintAnswerBox();
        if (lettersTyped)
            lettersTyped(before, ' ');
        return true;
    }
    default: return false;
    }
    cursorX = std::int16_t(to * cellSize);
    PaintAnswerBox();
    return true;
}

bool TSolveWindow::AidKey(const QKeyEvent& e)
{
    // Other modifier bits are masked out, so that arrows from the numeric keypad, which carry one
    // of their own, still count as plain keys.
    const Qt::KeyboardModifiers mods = e.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (aidOn(Aid::ClueWindowKeys) && mods == 0 && moveKey(e))
        return true;
    if (aidOn(Aid::NavigationKeys) && switchClue && (mods & ~Qt::ShiftModifier) == 0
        && (e.key() == Qt::Key_Tab || e.key() == Qt::Key_Backtab)) {
        // Shift+Tab can arrive as Backtab or as Tab with Shift; either goes to the previous clue.
        // Ctrl and Alt combinations were ruled out above.
        switchClue(e.key() == Qt::Key_Backtab || (mods & Qt::ShiftModifier) ? -1 : 1);
        return true;
    }
    if (aidOn(Aid::UndoRedo) && undoKey && e.key() == Qt::Key_Z && (mods & Qt::ControlModifier)
        && !(mods & Qt::AltModifier)) {
        // The argument is true for Ctrl+Shift+Z and false for plain Ctrl+Z.
        undoKey(bool(mods & Qt::ShiftModifier));
        return true;
    }
    return false;
}

void TSolveWindow::FormKeyPress(int Key)
{
    // Enter with the whole answer filled in closes the window.
    if (Key == kEnter && aidOn(Aid::NavigationKeys) && answerFull()) {
        setModalResult(ModalResult::Ok);
        return;
    }
    const EntriesSnapshot before = snapshotEntries(puzzle);
    typeAnswerKey(Key);
    // Called even when the key changed nothing, with 0 for a key that is not accepted, so the
    // listener has to compare with the snapshot to learn whether a letter changed.
    if (lettersTyped)
        lettersTyped(before, acceptedAnswerKey(Key));
}

void TSolveWindow::typeAnswerKey(int Key)
{
    // An accepted key fills the cursor's cell and moves on; the cursor leaves at the last.
    const int key = acceptedAnswerKey(Key);
    if (cursorX < noCursor() && key != 0 && cellSize > 0) {
        bool advance = true;
        // Letters count from 1 and pixels from 0: with cellSize 20, cursorX 40 is the third
        // letter.
        int k = cursorX / cellSize + 1;
        if (k > answerLetters())
            return;
        CellPos p = AnswerCell(puzzle, clueNumber + 100 * k);
        Canvas& cv = SolveInputBox->canvas();
        cv.brushColor = ScreenColours::LetterCell;
        cv.font.color = ScreenColours::Letter;
        char letter = char(key);
        if (key == kBackspace) {
            advance = false;
            const bool erases = aidOn(Aid::BackspaceErases);
            // At the first letter there is nothing to step back to, so Backspace does something
            // there only when it erases.
            if (cursorX <= 0 && !erases)
                return;
            // The cursor rests on this cell after Backspace, so it is painted yellow; the other
            // keys leave their cell white as the cursor moves on.
            cv.brushColor = ScreenColours::Highlight;
            // With its aid on, Backspace erases the letter it lands on (the first one stays put).
            if (cursorX > 0) {
                // Offset and letter number move together, so that drawing and storing below hit
                // the same cell: from 40 and letter 3 to 20 and letter 2.
                cursorX = std::int16_t(cursorX - cellSize);
                p = AnswerCell(puzzle, clueNumber + 100 * --k);
            }
            letter = erases ? ' ' : puzzle.entry(p.col, p.row) ? char(puzzle.entry(p.col, p.row)) : ' ';
        } else if (key == kEnter) {
            // Enter stores the letter already there, so it only steps on.
            letter = puzzle.entry(p.col, p.row) ? char(puzzle.entry(p.col, p.row)) : ' ';
        } else if (key == '+') {
            letter = char(puzzle.sol(p.col, p.row));
        }
        cv.pen = Pen{ScreenColours::Black, 1, PenStyle::Solid};
        cv.rectangle(cursorX, 0, cursorX + cellSize + 1, cellSize);
        const QString text = letterText(std::uint8_t(letter));
        if (!text.isEmpty())
            cv.textOut(cursorX + (cellSize - cv.textWidth(text)) / 2, boxGlyphTop, text);
        SolveInputBox->update();
        // An empty cell is stored as 0, so a space is turned into it here.
        puzzle.setEntry(p.col, p.row, letter == ' ' ? 0 : std::uint8_t(letter));
        puzzleModified = true;
        if (advance) {
            cursorX = std::int16_t(cursorX + cellSize);
            // Past the last of five cells of 20 pixels cursorX is 100 and the box 101 wide, so the
            // cursor is dropped and further letters are ignored until it is set again.
            if (cursorX + 1 == SolveInputBox->width())
                cursorX = noCursor();
        }
        return;
    }
    // Esc is never an accepted key, so it closes the window at any time.
    if (Key == kEsc)
        setModalResult(ModalResult::Ok);
}

void TSolveWindow::keyPressEvent(QKeyEvent* e)
{
    // Esc has closed the window with OK already; the dialog must not turn it into Cancel.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    Form::keyPressEvent(e);
}
