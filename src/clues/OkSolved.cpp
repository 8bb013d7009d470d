/*
 * Builds the solved dialog and paints its picture in code. The constructor sets up the bare form;
 * the controls come later from createControls, which both setSolvingTime and FormShow call, so
 * either may run first. A button stores its ModalResult, and closeEvent ignores a close while that
 * result is still None. The picture is painted back to front, the grid and then the letter, both
 * over a black copy of themselves four pixels lower and to the right.
 */
#include "OkSolved.h"
#include "platform/FixedForm.h"
#include "platform/Fonts.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

const QColor kSilver(192, 192, 192);

// The squares of the little grid, by row: '#' black, '.' white.
const char* const kSquares[] = {"#.#.", ".#..", "..#.", "#..#"};

// With only set, the sixteen squares are filled in that one colour without outlines, which gives
// the shadow; with nullptr they get their black or white and a black outline.
void drawTiltedGrid(QPainter& p, QPoint centre, int side, const QColor* only)
{
    p.save();
    // Moving the origin to the centre before rotating makes the grid turn about its own middle.
    p.translate(centre);
    p.rotate(-18);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // Columns and rows 0..3 become offsets -2..1, so with a side of 14 the grid runs from
            // -28 to 28 around the origin.
            const QRect cell((c - 2) * side, (r - 2) * side, side, side);
            if (only) {
                p.fillRect(cell, *only);
                continue;
            }
            p.fillRect(cell, kSquares[r][c] == '#' ? Qt::black : Qt::white);
            p.setPen(Qt::black);
            p.drawRect(cell);
        }
    // Takes back the shift and the rotation, which would otherwise add up with those of the next
    // call and tilt the letter too.
    p.restore();
}

// at is the left end of the letter's baseline, not its top corner, so the letter stands above it.
void drawAPlus(QPainter& p, QPoint at, const QColor& colour)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(72);
    f.setBold(true);
    // The painter's Antialiasing hint governs shapes; glyph edges are smoothed separately and need
    // this switch on the font.
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(at, QStringLiteral("A"));
    // The plus sign at the letter's upper right.
    const QPoint plus = at + QPoint(50, -52);
    // Two bars of 19 by 6 pixels cross at plus. For at = (82, 74) plus is (132, 22): the flat bar
    // covers x 123..141 and y 19..24, the upright one x 129..134 and y 13..31.
    p.fillRect(plus.x() - 9, plus.y() - 3, 19, 6, colour);
    p.fillRect(plus.x() - 3, plus.y() - 9, 6, 19, colour);
}

} // namespace

QPixmap okSolvedPicture()
{
    QPixmap pm(144, 89);
    pm.fill(kSilver);
    QPainter p(&pm);
    // Sixteen colours only: no smoothing, so every pixel is a pure colour.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor shadow(Qt::black);
    // The shadow has to come first, as the grid painted next covers all of it but the edge that
    // sticks out.
    drawTiltedGrid(p, QPoint(44, 46), 14, &shadow);
    drawTiltedGrid(p, QPoint(40, 42), 14, nullptr);
    drawAPlus(p, QPoint(86, 78), Qt::black);
    drawAPlus(p, QPoint(82, 74), QColor(255, 0, 0));
    return pm;
}

TOkSolvedDlg::TOkSolvedDlg(QWidget* parent) : Form(parent)
{
    // Only the buttons close it.
    setUpFixedForm(*this, QStringLiteral("OkSolvedDlg"), QStringLiteral("Congratulations!"), {317, 145}, CloseBox::No);
    paintSilver(*this);
    setFont(pixelFont(kSystemFontFace, 13, true));
}

void TOkSolvedDlg::createControls()
{
    // Image1 doubles as the mark that the controls exist; without this return a second call would
    // lay a second set over the first.
    if (Image1)
        return;
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(12, 8, 149, 93);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(15, 10, 144, 89);
    Image1->setPixmap(okSolvedPicture());

    const auto label = [this](const QString& name, const QString& text, int y) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        l->setFont(pixelFont(kSystemFontFace, 13, true));
        QPalette lp = l->palette();
        lp.setColor(QPalette::WindowText, QColor(0, 0, 255));
        l->setPalette(lp);
        l->move(184, y);
        // A label that is not in a layout keeps its size when its text changes, so it has to be
        // fitted by hand.
        l->adjustSize();
        return l;
    };
    Label1 = label(QStringLiteral("Label1"), QStringLiteral("Puzzle has been"), 40);
    Label2 = label(QStringLiteral("Label2"), QStringLiteral("correctly solved ..."), 60);
    // The solving timer's figure, shown only when the timer has one to give.
    TimeLbl = label(QStringLiteral("TimeLbl"), QString(), 80);
    // An explicitly hidden child stays hidden when its dialog is shown, so without a call to
    // setSolvingTime no time line appears.
    TimeLbl->hide();

    const auto button = [this](const QString& name, const QString& caption, int x, const QString& hint,
                               ModalResult result) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setGeometry(x, 108, 100, 29);
        b->setFont(pixelFont(QStringLiteral("Arial"), 11, false));
        b->setToolTip(hint);
        // With auto-default off, Enter does not press a button that merely has the focus, which
        // matters most for Delete.
        b->setAutoDefault(false);
        // result is captured by value because the click comes long after this lambda has returned.
        connect(b, &QPushButton::clicked, this, [this, result] { setModalResult(result); });
        return b;
    };
    ClearBtn = button(QStringLiteral("ClearBtn"), QStringLiteral("&Clear"), 4,
                      QStringLiteral("Prepare puzzle to solve again"), ModalResult::Clear);
    DeleteBtn = button(QStringLiteral("DeleteBtn"), QStringLiteral("&Delete"), 108,
                       QStringLiteral("Remove puzzle from disk"), ModalResult::Delete);
    // Alt+C belongs to Clear; Cancel is pressed with Esc.
    CancelBtn = button(QStringLiteral("CancelBtn"), QStringLiteral("Cancel"), 212, QString(), ModalResult::Cancel);
}

void TOkSolvedDlg::setSolvingTime(const QString& text)
{
    // The time may be set before the dialog is first shown, when TimeLbl would still be null.
    createControls();
    TimeLbl->setText(text);
    TimeLbl->adjustSize();
    TimeLbl->setVisible(!text.isEmpty());
}

void TOkSolvedDlg::FormShow()
{
    // Does nothing when setSolvingTime has already made the controls, so the time set there
    // survives the showing.
    createControls();
    centreOnScreen(*this);
}

void TOkSolvedDlg::closeEvent(QCloseEvent* e)
{
    // Only the buttons (or Escape, which presses Cancel) close the dialog.
    if (modalResult() == ModalResult::None)
        e->ignore();
    else
        Form::closeEvent(e);
}
