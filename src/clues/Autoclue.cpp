/*
 * Runs a dialog that edits the puzzle's clue definitions one clue at a time, with currentClue as
 * the position that every button handler works from. FormShow builds the controls on first use and
 * brings currentClue into range; after that each move stores the edit, changes currentClue, then
 * calls BuildAnswer and ShowClue. Storing has to come before the change, since StoreDefinition
 * writes to whatever clue is current. The edit's modified flag decides whether anything is
 * written, so merely stepping through clues leaves the shared record and puzzleModified alone.
 * Every way of closing handled here, by Done, Escape or the close box, stores the definition
 * first.
 */
#include "Autoclue.h"
#include "AutoclueGlyphs.h"
#include "ClueWriter.h"
#include "SoundTable.h"
#include "platform/AnsiValidator.h"
#include "platform/ErrorGuard.h"
#include "platform/FixedForm.h"
#include "platform/Fonts.h"
#include "platform/Panel.h"
#include "platform/Timer.h"
#include "puzzle/SharedState.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QColor kMaroon(128, 0, 0);
const QColor kNavy(0, 0, 128);

} // namespace

TAutoclue::TAutoclue(QWidget* parent) : Form(parent)
{
    setUpFixedForm(*this, QStringLiteral("Autoclue"), QStringLiteral("Autoclue"), {505, 116}, CloseBox::Yes);
    paintSilver(*this);
    setFont(pixelFont(kSystemFontFace, 13, true));

    Timer1 = new Timer(this);
    Timer1->onTimer = [this] { Timer1Timer(); };
}

void TAutoclue::createControls()
{
    // EditDef doubles as the sign that the controls exist, so repeated calls and later showings
    // build nothing twice.
    if (EditDef)
        return;
    const auto label = [this](const QString& name, int x, int w) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        l->setFont(pixelFont(QStringLiteral("Arial"), 13, true));
        QPalette lp = l->palette();
        lp.setColor(QPalette::WindowText, kMaroon);
        l->setPalette(lp);
        l->setGeometry(x, 8, w, 16);
        return l;
    };
    AcrosticWord = label(QStringLiteral("AcrosticWord"), 8, 84);
    AcrosticPos = label(QStringLiteral("AcrosticPos"), 402, 96);
    AcrosticPos->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setLabel(AcrosticPos, QStringLiteral("Acrostic Clue A"));

    EditDef = new QLineEdit(this);
    EditDef->setObjectName(QStringLiteral("EditDef"));
    EditDef->setGeometry(8, 36, 489, 27);
    EditDef->setMaxLength(kClueTextCapacity);
    EditDef->setValidator(new AnsiValidator(EditDef));
    EditDef->setFont(pixelFont(QStringLiteral("Times New Roman"), 16, true));
    QPalette ep = EditDef->palette();
    ep.setColor(QPalette::Base, Qt::white);
    ep.setColor(QPalette::Text, Qt::black);
    EditDef->setPalette(ep);
    EditDef->installEventFilter(this);

    // Clicking a button leaves the keyboard (and any selection) in the edit.
    const auto button = [this](const QString& name, QRect place, const QIcon& glyph, void (TAutoclue::*handler)()) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        b->setGeometry(place);
        b->setIcon(glyph);
        b->setIconSize(glyph.availableSizes().value(0));
        // Without this a QPushButton in a dialog can become the default button and be pressed by
        // Enter, which here means the next clue.
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::TabFocus);
        connect(b, &QPushButton::clicked, this, [this, handler] { guardEvent([this, handler] { (this->*handler)(); }); });
        return b;
    };
    BackDef = button(QStringLiteral("BackDef"), {8, 76, 97, 30}, backDefGlyph(), &TAutoclue::BackDefClick);
    NextDef = button(QStringLiteral("NextDef"), {112, 76, 97, 30}, nextDefGlyph(), &TAutoclue::NextDefClick);
    NextBlank = button(QStringLiteral("NextBlank"), {240, 76, 49, 30}, nextBlankGlyph(), &TAutoclue::NextBlankClick);
    CopyDef = button(QStringLiteral("CopyDef"), {296, 76, 49, 30}, copyDefGlyph(), &TAutoclue::CopyDefClick);
    DoneBtn = button(QStringLiteral("DoneBtn"), {416, 76, 81, 30}, doneGlyph(), &TAutoclue::FormClose);
    DoneBtn->setText(QStringLiteral("&Done"));
    DoneBtn->setFont(pixelFont(QStringLiteral("Arial"), 11, false));
    // Qt calls slots in the order they were connected, so FormClose, connected by button() above,
    // has stored the text before this ends the dialog.
    connect(DoneBtn, &QPushButton::clicked, this, [this] { setModalResult(ModalResult::Ok); });

    InfoBox = new Panel(this);
    InfoBox->setObjectName(QStringLiteral("InfoBox"));
    InfoBox->setGeometry(0, 14, 125, 73);
    InfoBox->setCaption(QStringLiteral("No More Clues!"));
    InfoBox->setColor(Qt::white);
    InfoBox->setFont(pixelFont(QStringLiteral("Arial"), 13, true));
    InfoBox->setFontColor(kNavy);
    InfoBox->setBevel(Panel::Bevel::Lowered, 2, true);
    InfoBox->hide();

    setFocusProxy(EditDef);
}

void TAutoclue::setLabel(QLabel* label, const QString& text)
{
    // The labels grow with their text, the clue label keeping its right edge.
    const int right = label->geometry().right();
    // The right edge was read first because the width is about to change. QRect::right() is x +
    // width - 1, hence the + 1 below: at x 402 and width 96 it is 497, and a text needing 120
    // moves the label to x 378, still ending at 497.
    label->setText(text);
    const int w = qMax(label->sizeHint().width(), label == AcrosticPos ? 96 : 84);
    if (label == AcrosticPos)
        label->setGeometry(right + 1 - w, label->y(), w, label->height());
    else
        label->resize(w, label->height());
}

void TAutoclue::pause(int ms)
{
    Timer1->setInterval(ms);
    responsivePause(*Timer1);
}

void TAutoclue::FormShow()
{
    createControls();
    // No clue chosen, or one out of range: the writer starts at the first.
    if (currentClue < 1 || currentClue > kMaxClues)
        currentClue = 1;
    // The notice box centred across the dialog.
    InfoBox->move((width() - InfoBox->width()) / 2, InfoBox->y());
    // Show the clue's answer and definition, ready for typing.
    BuildAnswer();
    // Needs BuildAnswer to have run for this clue, since it shows answerLetters as they stand.
    ShowClue();
    EditDef->setFocus();
}

void TAutoclue::BuildAnswer()
{
    answerLetters = answerLettersOf(puzzle, currentClue);
}

void TAutoclue::ShowClue()
{
    // Text set from code leaves the edit unmodified.
    EditDef->setText(puzzle.clueDefinition(currentClue));
    setLabel(AcrosticWord, answerLetters);
    setLabel(AcrosticPos, QStringLiteral("Acrostic Clue ") + writerClueLabel(currentClue));
    // Called last, when the edit and both labels already show the new clue.
    if (onClueShown)
        onClueShown(currentClue);
}

void TAutoclue::StoreDefinition()
{
    // Only typing or pasting sets this flag; ShowClue's setText clears it. An emptied edit counts
    // as modified too, so deleting a definition is stored.
    if (!EditDef->isModified())
        return;
    puzzleModified = true;
    puzzle.setClueDefinition(currentClue, EditDef->text().left(kClueTextCapacity));
    // A second call for the same text, such as a close after a store, then does nothing.
    EditDef->setModified(false);
}

void TAutoclue::NextDefClick()
{
    // Keep what was typed for this clue.
    StoreDefinition();
    // On to the next clue, if there is one.
    if (currentClue != kMaxClues && clueExists(puzzle, currentClue + 1)) {
        ++currentClue;
        BuildAnswer();
        ShowClue();
        return;
    }
    // Past the last clue: the end notice.
    InfoBox->show();
    InfoBox->raise();
    if (soundsOn)
        pause(10);
    // With sounds on, the notice stays up only as long as this call takes after the 10 ms pause;
    // with sounds off, the 1500 ms pause below keeps it readable. currentClue stays on the last
    // clue either way.
    PlayNoMoreCluesSound();
    if (!soundsOn)
        pause(1500);
    InfoBox->hide();
}

void TAutoclue::BackDefClick()
{
    // Keep what was typed for this clue.
    StoreDefinition();
    // The first clue has none before it: a beep says so.
    if (currentClue == 1) {
        PlayStepBackBeep();
        pause(1500);
        return;
    }
    // Back to the clue before.
    --currentClue;
    BuildAnswer();
    ShowClue();
}

void TAutoclue::NextBlankClick()
{
    // The search below reads the record, so a definition just typed must be in it first or its
    // clue would still look blank.
    StoreDefinition();
    currentClue = std::int16_t(nextBlankClue(puzzle, currentClue));
    BuildAnswer();
    ShowClue();
}

void TAutoclue::CopyDefClick()
{
    // Goes in at the cursor or over the selection, which survives the click because the button
    // takes focus by Tab only. A paste sets the modified flag, so the next store keeps it.
    EditDef->paste();
}

bool TAutoclue::EditDefKeyPress(QChar key)
{
    if (key != QChar(13))
        return false;
    NextDefClick();
    return true;
}

void TAutoclue::FormClose()
{
    StoreDefinition();
}

void TAutoclue::Timer1Timer()
{
    // Makes the timer fire once for each pause instead of repeating.
    Timer1->setEnabled(false);
}

bool TAutoclue::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == EditDef && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            guardEvent([this] { EditDefKeyPress(QChar(13)); });
            // The key stops here, so neither the edit nor the dialog acts on Enter as well.
            return true;
        }
    }
    return Form::eventFilter(watched, e);
}

void TAutoclue::keyPressEvent(QKeyEvent* e)
{
    // Done is the cancel button: Escape presses it.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // Going through the button runs both of its handlers, so Escape ends with the Ok result
        // and not through reject.
        DoneBtn->click();
        return;
    }
    Form::keyPressEvent(e);
}

void TAutoclue::reject()
{
    // The close box: the definition is kept all the same.
    guardEvent([this] { FormClose(); });
    Form::reject();
}
