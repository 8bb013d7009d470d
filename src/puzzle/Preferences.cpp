#include "Preferences.h"
#include "SettingsKeys.h"
#include "SharedState.h"
#include "platform/ErrorGuard.h"
#include "platform/FixedForm.h"
#include "platform/Fonts.h"
#include "platform/IniFile.h"

#include <algorithm>
#include <QKeyEvent>

namespace {

const QColor kNavy(0, 0, 128);

QLabel* navyLabel(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, kNavy);
    l->setPalette(p);
    // Callers only move the label, so it has to get its size from the text here.
    l->adjustSize();
    return l;
}

QFrame* bevel(const QRect& r, QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::Box);
    f->setFrameShadow(QFrame::Sunken);
    f->setGeometry(r);
    return f;
}

QLineEdit* edit(const QString& name, int top, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(16, top, 265, 25);
    // A value is one line of the settings file; longer ones are cut when read.
    e->setMaxLength(IniFile::kMaxValue);
    // A pasted line break would end the value early and write the rest as a
    // line of its own into the settings file.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& text) {
        // textEdited comes from the user's edits and not from setText, so the setText below does
        // not run this handler again.
        if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
            return;
        // Saved now, because setText moves the cursor to the end.
        const int pos = e->cursorPosition();
        QString oneLine = text;
        // The pair goes first so that it becomes one blank: "a\r\nb" turns into "a b", where
        // replacing the characters singly would leave two.
        oneLine.replace(QLatin1String("\r\n"), QLatin1String(" "));
        oneLine.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        e->setText(oneLine);
        // Replacing pairs shortens the text, so the old position may lie past its end.
        e->setCursorPosition(std::min(pos, int(oneLine.size())));
        // setText has just cleared the flag, and without it OKPrefsClick would skip this value.
        e->setModified(true);
    });
    return e;
}

} // namespace

TPreferences::TPreferences(QWidget* parent) : Form(parent)
{
    setUpFixedForm(*this, QStringLiteral("Preferences"), QStringLiteral("Preferences"), {435, 250}, CloseBox::Yes);
    QFont system(kSystemFontFace);
    system.setBold(true);
    setFont(system);
    centreOnScreen(*this);
}

void TPreferences::createControls()
{
    // Name stands for all the controls: once it is set, they have been made, and their contents
    // are refreshed by FormShow alone.
    if (Name)
        return;
    Bevel1 = bevel(QRect(8, 16, 281, 117), this);
    // The caption sits on the frame's top edge, hiding the line behind it.
    Label1 = navyLabel(QStringLiteral(" Manuscript Heading "), this);
    Label1->setAutoFillBackground(true);
    Label1->move(16, 8);

    Name = edit(QStringLiteral("Name"), 32, this);
    Add1 = edit(QStringLiteral("Add1"), 64, this);
    Add2 = edit(QStringLiteral("Add2"), 96, this);

    Label2 = navyLabel(QStringLiteral("Dictionary Path"), this);
    Label2->move(16, 148);
    DicPath = edit(QStringLiteral("DicPath"), 172, this);
    // Replaces the general limit that edit() has just set.
    DicPath->setMaxLength(79);

    Bevel2 = bevel(QRect(300, 56, 125, 45), this);
    SoundON = new QCheckBox(QStringLiteral("Sounds ON"), this);
    SoundON->setObjectName(QStringLiteral("SoundON"));
    SoundON->setGeometry(308, 68, 105, 21);
    SoundON->setChecked(true);

    Label3 = new QLabel(QStringLiteral("Page Length"), this);
    Label3->adjustSize();
    Label3->move(148, 216);
    PageLength = new QSpinBox(this);
    PageLength->setObjectName(QStringLiteral("PageLength"));
    PageLength->setGeometry(240, 212, 41, 26);
    PageLength->setRange(0, 9);

    OKPrefs = new QPushButton(QStringLiteral("&OK"), this);
    OKPrefs->setObjectName(QStringLiteral("OKPrefs"));
    OKPrefs->setGeometry(332, 164, 93, 32);
    BitBtn2 = new QPushButton(QStringLiteral("&Cancel"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(332, 208, 93, 32);
    for (QPushButton* b : {OKPrefs, BitBtn2}) {
        // Tab moves among the fields and passes over the buttons. With autoDefault off as well,
        // neither button becomes the one that Return presses.
        b->setFocusPolicy(Qt::ClickFocus);
        b->setAutoDefault(false);
    }

    // eventFilter casts the watched object to QLineEdit without a check, so the filter may be
    // installed on line edits only.
    for (QLineEdit* e : {Name, Add1, Add2, DicPath})
        e->installEventFilter(this);
    // clicked is not sent for setChecked, so code that sets the box must set its caption too, as
    // FormShow does.
    connect(SoundON, &QCheckBox::clicked, this, [this] { guardEvent([this] { SoundONClick(); }); });
    connect(OKPrefs, &QPushButton::clicked, this, [this] {
        // A key that cannot be written stops here with the error box; the
        // dialog stays open so the person can try again or cancel.
        guardEvent([this] {
            OKPrefsClick();
            setModalResult(ModalResult::Ok);
        });
    });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { setModalResult(ModalResult::Cancel); });
}

void TPreferences::FormShow()
{
    createControls();
    // The name and address for printing; setText leaves every edit marked as not modified.
    Name->setText(settings->readString(SettingsKeys::PalimpxWin, SettingsKeys::Name, QStringLiteral("Inkwright")));
    Add1->setText(
        settings->readString(SettingsKeys::PalimpxWin, SettingsKeys::Add1, QStringLiteral("1 Sample Street")));
    Add2->setText(
        settings->readString(SettingsKeys::PalimpxWin, SettingsKeys::Add2, QStringLiteral("Sometown, ST 00000")));
    // The dictionary's command line as typed, quotes and all.
    DicPath->setText(
        settings->readString(SettingsKeys::PalimpxWin, SettingsKeys::UserDic, QString(), IniFile::Quotes::Keep));
    // The spin edit clamps the page length into 0 to 9.
    PageLength->setValue(settings->readInteger(SettingsKeys::PalimpxWin, SettingsKeys::PageLength, 0));
    // Sounds are on unless the settings turned them off; the box says which.
    const bool on = settings->readInteger(SettingsKeys::PalimpxWin, SettingsKeys::SoundCard, 1) == 1;
    SoundON->setChecked(on);
    SoundON->setText(on ? QStringLiteral("Sounds ON") : QStringLiteral("Sounds OFF"));
    // Typing starts at the name.
    Name->setFocus();
}

void TPreferences::OKPrefsClick()
{
    // Only what the person changed: a default shown for a missing key stays unwritten.
    const std::pair<QLineEdit*, const QString*> edits[] = {
        {Name, &SettingsKeys::Name},
        {Add1, &SettingsKeys::Add1},
        {Add2, &SettingsKeys::Add2},
        {DicPath, &SettingsKeys::UserDic},
    };
    for (const auto& [e, key] : edits) {
        if (e->isModified()) {
            settings->writeString(SettingsKeys::PalimpxWin, *key, e->text());
            // Cleared only after the write has succeeded. If a later key fails and OK is pressed
            // again, the values already written are skipped and the rest are still tried.
            e->setModified(false);
        }
    }
    // The page length always; text that is not a number counts as the minimum.
    bool isNumber = false;
    // Reads the text as it stands in the box and limits it here: "7" gives 7, "12" gives 9, and an
    // empty box gives 0.
    const int pageLength = PageLength->cleanText().toInt(&isNumber);
    // Unlike the edits, the page length and the sound setting are written at every OK, changed or
    // not.
    settings->writeInteger(SettingsKeys::PalimpxWin, SettingsKeys::PageLength,
                           isNumber ? std::clamp(pageLength, 0, 9) : 0);
    // The sound switch is always written.
    settings->writeInteger(SettingsKeys::PalimpxWin, SettingsKeys::SoundCard, SoundON->isChecked() ? 1 : 0);
}

void TPreferences::EditKeyPress(QLineEdit* sender, QChar& key)
{
    if (key != QLatin1Char('\r'))
        return;
    // Return goes round in a ring: from the last edit it jumps back to the first, and from the
    // others it follows the tab order.
    if (sender == DicPath)
        Name->setFocus();
    else
        focusNextChild();
    // A null key tells eventFilter that the key press has been used up.
    key = QChar();
}

void TPreferences::SoundONClick()
{
    // The new caption is worked out from the old one, not from the tick, which the box has already
    // changed itself. The two stay in step because FormShow sets them together.
    SoundON->setText(SoundON->text() == QStringLiteral("Sounds ON") ? QStringLiteral("Sounds OFF")
                                                                      : QStringLiteral("Sounds ON"));
}

bool TPreferences::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // Key_Return is the main key and Key_Enter the one on the keypad; both are passed on as
        // '\r'.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            QChar key = QLatin1Char('\r');
            guardEvent([&] { EditKeyPress(static_cast<QLineEdit*>(watched), key); });
            // True stops the event here, so the edit and the dialog behind it do not see the key.
            return key.isNull();
        }
    }
    return Form::eventFilter(watched, e);
}
