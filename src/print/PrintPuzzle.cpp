/*
 * Builds and fills the print options dialog, and draws the picture on its Print button. The
 * constructor sets up only the window; createControls adds the controls once, and both setTitle
 * and FormShow call it before they touch a control. Each showing ticks the boxes from
 * printOptions, and ticked reads them back as a PrintChoice. The two buttons only set the modal
 * result, so storing or printing the choice is left to the code that opened the dialog.
 */
#include "PrintPuzzle.h"
#include "platform/FixedForm.h"
#include "platform/Fonts.h"

#include <QPainter>

namespace {

const QColor kNavy(0, 0, 128);

// Sets three palette roles, because labels, buttons and edits each take their text colour from a
// different one.
void setTextColour(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

QPixmap drawPrinter(bool enabled)
{
    QPixmap pm(22, 20);
    // A new pixmap has undefined contents, so it is cleared before anything is drawn. The shapes
    // then go from back to front, each covering part of the one before.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const QColor ink = enabled ? Qt::black : QColor(128, 128, 128);
    const QColor body = enabled ? QColor(192, 192, 192) : QColor(224, 224, 224);
    p.setPen(ink);
    // The sheet going in at the back.
    p.setBrush(Qt::white);
    p.drawRect(6, 1, 10, 8);
    // The printer body and its paper slot.
    p.setBrush(body);
    p.drawRect(1, 8, 20, 7);
    p.drawLine(4, 12, 17, 12);
    // The printed page coming out, with two lines of text.
    p.setBrush(Qt::white);
    p.drawRect(5, 13, 12, 6);
    p.drawLine(7, 15, 14, 15);
    p.drawLine(7, 17, 12, 17);
    // A lamp: green while printing is possible.
    p.setPen(Qt::NoPen);
    p.setBrush(enabled ? QColor(0, 160, 0) : QColor(160, 160, 160));
    p.drawRect(17, 9, 2, 2);
    return pm;
}

} // namespace

QIcon printButtonPicture()
{
    QIcon icon;
    // With a pixmap of its own for the disabled state, the button shows the grey drawing instead
    // of one Qt derives from the normal picture.
    icon.addPixmap(drawPrinter(true), QIcon::Normal);
    icon.addPixmap(drawPrinter(false), QIcon::Disabled);
    return icon;
}

TPrintPuzzle::TPrintPuzzle(QWidget* parent) : Form(parent)
{
    setUpFixedForm(*this, QStringLiteral("PrintPuzzle"), QStringLiteral("Print Puzzle"), {335, 293}, CloseBox::No);
    paintSilver(*this);
    setFont(pixelFont(kSystemFontFace, 13, true));
    centreOnScreen(*this);
}

void TPrintPuzzle::createControls()
{
    // PuzzTitle stands for the whole set: once it exists, a second call would only stack
    // duplicates on top of the first controls.
    if (PuzzTitle)
        return;
    // The object name matches the member name in each call, so a control can be found by either.
    auto label = [this](const QString& name, const QString& text, QRect place) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        l->setGeometry(place);
        setTextColour(l, kNavy);
        return l;
    };
    auto box = [this](const QString& name, const QString& text, QRect place) {
        auto* b = new QCheckBox(text, this);
        b->setObjectName(name);
        b->setGeometry(place);
        return b;
    };

    // The label grows to the right to hold the printer's name.
    PrintSel = label(QStringLiteral("PrintSel"), QStringLiteral("Printer"), QRect(8, 8, 317, 16));

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(8, 48, 189, 165);
    Label1 = label(QStringLiteral("Label1"), QStringLiteral(" Print Style "), QRect(24, 40, 75, 16));
    // The label is made after the frame and so lies above it. Its filled background hides the
    // stretch of the frame's top line that would otherwise run through the caption.
    Label1->setAutoFillBackground(true);

    Manuscript = box(QStringLiteral("Manuscript"), QStringLiteral("Manuscript"), QRect(24, 68, 161, 17));
    ManuGrid = box(QStringLiteral("ManuGrid"), QStringLiteral("Manuscript Grid Only"), QRect(24, 96, 161, 17));
    NumGrid = box(QStringLiteral("NumGrid"), QStringLiteral("Numbered Grid"), QRect(24, 124, 161, 17));
    SoluGrid = box(QStringLiteral("SoluGrid"), QStringLiteral("Solution Grid"), QRect(24, 152, 161, 17));
    PuzzPage = box(QStringLiteral("PuzzPage"), QStringLiteral("Puzzle Page"), QRect(24, 180, 161, 17));

    Label2 = label(QStringLiteral("Label2"), QStringLiteral("Puzzle Title"), QRect(8, 240, 77, 16));
    PuzzTitle = new QLineEdit(this);
    PuzzTitle->setObjectName(QStringLiteral("PuzzTitle"));
    PuzzTitle->setGeometry(8, 260, 317, 25);
    PuzzTitle->setMaxLength(kMaxTitle);

    YesPrint = new QPushButton(QStringLiteral("&Print"), this);
    YesPrint->setObjectName(QStringLiteral("YesPrint"));
    YesPrint->setGeometry(248, 48, 77, 29);
    YesPrint->setIcon(printButtonPicture());
    // The same 22 by 20 pixels as drawPrinter's pixmap, so the picture is not scaled down.
    YesPrint->setIconSize(QSize(22, 20));
    YesPrint->setFont(pixelFont(QStringLiteral("Arial"), 11, false));
    YesPrint->setDefault(true);
    setTextColour(YesPrint, Qt::black);
    connect(YesPrint, &QPushButton::clicked, this, [this] { setModalResult(ModalResult::Ok); });

    NoPrint = new QPushButton(QStringLiteral("&Cancel"), this);
    NoPrint->setObjectName(QStringLiteral("NoPrint"));
    NoPrint->setGeometry(248, 92, 77, 29);
    NoPrint->setFont(pixelFont(QStringLiteral("Arial"), 11, false));
    // Without this, Cancel could take over as the default button when it gets the focus.
    NoPrint->setAutoDefault(false);
    setTextColour(NoPrint, Qt::black);
    connect(NoPrint, &QPushButton::clicked, this, [this] { setModalResult(ModalResult::Cancel); });

    DefCheck = box(QStringLiteral("DefCheck"), QStringLiteral("Default"), QRect(252, 156, 65, 17));
    DefCheck->setFont(pixelFont(QStringLiteral("Arial"), 13, true));
    setTextColour(DefCheck, kNavy);
    // Tab passes over this box; it takes the focus only from a click. That is why it is absent
    // from the tab chain below.
    DefCheck->setFocusPolicy(Qt::ClickFocus);

    // Each call puts its second widget right after its first, so the pairs must link up in this
    // order to form one chain.
    setTabOrder(YesPrint, NoPrint);
    setTabOrder(NoPrint, Manuscript);
    setTabOrder(Manuscript, ManuGrid);
    setTabOrder(ManuGrid, NumGrid);
    setTabOrder(NumGrid, SoluGrid);
    setTabOrder(SoluGrid, PuzzPage);
    setTabOrder(PuzzPage, PuzzTitle);
}

void TPrintPuzzle::setTitle(const QString& title)
{
    createControls();
    // The limit is raised before the text is set, because setText cuts to the current limit. A
    // title of 52 characters sets the limit to 52, and one of 12 sets it to 40.
    PuzzTitle->setMaxLength(qMax(kMaxTitle, int(title.size())));
    PuzzTitle->setText(title);
    PuzzTitle->setModified(false);
}

PrintChoice TPrintPuzzle::ticked() const
{
    // The values are matched to PrintChoice's fields by position, so this order must follow the
    // struct. The controls must exist already, since nothing here creates them.
    return {Manuscript->isChecked(), ManuGrid->isChecked(), NumGrid->isChecked(), SoluGrid->isChecked(),
            PuzzPage->isChecked()};
}

void TPrintPuzzle::FormShow()
{
    createControls();
    // Ticks left over from an earlier showing are replaced by the stored flags. The title is not
    // touched, so one set before the showing stays.
    const PrintChoice c = decodePrintOptions(printOptions);
    Manuscript->setChecked(c.manuscript);
    ManuGrid->setChecked(c.manuGrid);
    NumGrid->setChecked(c.numGrid);
    SoluGrid->setChecked(c.soluGrid);
    PuzzPage->setChecked(c.puzzPage);
    // Making the choice the default has to be asked for anew at each showing.
    DefCheck->setChecked(false);
    YesPrint->setFocus();
}
