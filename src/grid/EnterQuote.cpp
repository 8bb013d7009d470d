/*
 * Runs the dialog in which the constructor enters a quotation and its acrostic, and turns them
 * into the shared puzzle record. Creating the form empties that record; the controls are made at
 * the first showing, and a showing fills them from a pending offer, else from a pending edit, else
 * leaves them blank. Typing in either box refreshes the shortfall note. OK reads both boxes,
 * checks them and calls either the edit's builder or buildPuzzle; it closes the dialog only when
 * the outcome is Built. An offer or edit stays pending until endOffer or endEdit is called.
 */
#include "EnterQuote.h"
#include "puzzle/AcrosticCheck.h"
#include "platform/ErrorGuard.h"
#include "platform/FixedForm.h"
#include "platform/ModalSeam.h"
#include "puzzle/SharedState.h"
#include "puzzle/ShowWarning.h"

#include <QTextDocument>

namespace {

// The list of proposals and the room it takes below the acrostic box.
constexpr int kProposalRoom = 108;

} // namespace

TEnterQuote::TEnterQuote(QWidget* parent) : Form(parent)
{
    setUpFixedForm(*this, QStringLiteral("EnterQuote"), QStringLiteral("Enter Text and Acrostic of New Puzzle"),
                   {417, 257}, CloseBox::Yes);
    paintSilver(*this);
    centreOnScreen(*this);

    FormCreate();
}

void TEnterQuote::createControls()
{
    // FormShow calls this at every showing, so QuoteBox doubles as the mark that the controls
    // exist. Without the test a second showing would lay a new set over the old one.
    if (QuoteBox)
        return;
    QuoteBox = new QPlainTextEdit(this);
    QuoteBox->setObjectName(QStringLiteral("QuoteBox"));
    QuoteBox->setGeometry(8, 8, 401, 165);
    QuoteBox->setFont(pixelFont(QStringLiteral("Times New Roman"), 19, false));
    QuoteBox->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QuoteBox->setTabChangesFocus(true);

    Bevel1 = new QFrame(this);
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(8, 181, 401, 2);

    AcrosticEdit = new QLineEdit(this);
    AcrosticEdit->setObjectName(QStringLiteral("AcrosticEdit"));
    AcrosticEdit->setGeometry(8, 192, 401, 27);
    // Each acrostic character becomes one clue, so the box holds at most kMaxClues of them.
    AcrosticEdit->setMaxLength(kMaxClues);
    AcrosticEdit->setFont(pixelFont(QStringLiteral("Times New Roman"), 16, true));
    // Every character typed or pasted becomes a capital.
    connect(AcrosticEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        const QString upper = text.toUpper();
        // setText fires textChanged again, but by then the text equals its upper case, so the
        // second call stops here. It also moves the cursor to the end, hence the saved position: b
        // typed after the A of AC gives AbC, then ABC with the cursor still after the B.
        if (upper != text) {
            const int pos = AcrosticEdit->cursorPosition();
            AcrosticEdit->setText(upper);
            AcrosticEdit->setCursorPosition(pos);
        }
    });

    ShortfallLabel = new QLabel(this);
    ShortfallLabel->setObjectName(QStringLiteral("ShortfallLabel"));
    ShortfallLabel->setWordWrap(true);
    QPalette warn = ShortfallLabel->palette();
    warn.setColor(QPalette::WindowText, QColor(128, 0, 0));
    ShortfallLabel->setPalette(warn);
    // The shortfall depends on both texts, so both boxes are watched. Filling them in FormShow
    // fires these too, which brings the note up to date for the new texts.
    connect(AcrosticEdit, &QLineEdit::textChanged, this, [this] { showShortfall(); });
    connect(QuoteBox, &QPlainTextEdit::textChanged, this, [this] { showShortfall(); });

    ProposalList = new QListWidget(this);
    ProposalList->setObjectName(QStringLiteral("ProposalList"));
    ProposalList->setFont(pixelFont(QStringLiteral("Arial"), 12, false));
    ProposalList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ProposalList->setTextElideMode(Qt::ElideMiddle);
    ProposalList->hide();
    // Moving through the list puts each proposal in the box; Enter then
    // builds the puzzle with it, as OK does.
    connect(ProposalList, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when the list has no current item, and offer_ may have ended while the
        // list still holds rows, so both are tested before indexing.
        if (row >= 0 && offer_ && row < offer_->proposals.size())
            AcrosticEdit->setText(offer_->proposals[row].acrostic);
    });
    // Clicking the row that is already current changes no row, so currentRowChanged stays silent.
    // This puts the proposal back after the constructor has typed over it.
    connect(ProposalList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int row = ProposalList->row(item);
        if (offer_ && row >= 0 && row < offer_->proposals.size())
            AcrosticEdit->setText(offer_->proposals[row].acrostic);
    });

    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    // Otherwise Cancel could become the default button while it has the focus, and Enter would
    // cancel instead of pressing OK.
    CancelBtn->setAutoDefault(false);
    connect(CancelBtn, &QPushButton::clicked, this, [this] { setModalResult(ModalResult::Cancel); });

    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    OkBtn->setDefault(true);
    QPalette okPal = OkBtn->palette();
    okPal.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    OkBtn->setPalette(okPal);
    OkBtn->setFont(QFont(QStringLiteral("Arial")));
    connect(OkBtn, &QPushButton::clicked, this, [this] { guardEvent([this] { OkBtnClick(); }); });
    layOut(false);
}

// The classic layout, or with the list of proposals between the acrostic box
// and the buttons; the note of a shortfall stands left of the buttons.
void TEnterQuote::layOut(bool withProposals)
{
    // With proposals the form grows by 108 to a height of 365 and the buttons drop from 226 to
    // 334. The list takes 226 to 326, which leaves 8 pixels above the buttons.
    const int extra = withProposals ? kProposalRoom : 0;
    setFixedSize(417, 257 + extra);
    ProposalList->setGeometry(8, 226, 401, kProposalRoom - 8);
    ProposalList->setVisible(withProposals);
    ShortfallLabel->setGeometry(8, 224 + extra, 226, 30);
    CancelBtn->setGeometry(240, 226 + extra, 81, 25);
    OkBtn->setGeometry(328, 226 + extra, 81, 25);
}

void TEnterQuote::showShortfall()
{
    ShortfallLabel->setText(acrosticShortfall(quoteLines(), AcrosticEdit->text()));
}

void TEnterQuote::FormCreate()
{
    puzzle.clear();
}

void TEnterQuote::editNext(const QString& quote, const QString& acrostic, Builder builder)
{
    // The builder is kept, with whatever it captured, until endEdit. It must be callable, since OK
    // calls it without a test.
    edit_ = Edit{quote, acrostic, std::move(builder)};
    setWindowTitle(QStringLiteral("Edit Quotation and Acrostic"));
}

void TEnterQuote::endEdit()
{
    edit_.reset();
    setWindowTitle(QStringLiteral("Enter Text and Acrostic of New Puzzle"));
}

void TEnterQuote::offerNext(const QString& quote, const QList<Offered>& proposals)
{
    offer_ = Offer{quote, proposals};
}

void TEnterQuote::endOffer()
{
    offer_.reset();
}

void TEnterQuote::FormShow()
{
    createControls();
    // Clearing also drops the current row, so setCurrentRow(0) below counts as a change and fires
    // the handler that fills the acrostic box, even if row 0 was current at the last showing.
    ProposalList->clear();
    layOut(offer_ && !offer_->proposals.isEmpty());
    // The offer is looked at first here, while OkBtnClick goes by edit_ alone, so at most one of
    // the two should be pending at a showing.
    if (offer_) {
        QuoteBox->setPlainText(offer_->quote);
        // Emptied before a row is chosen: the other way round this would wipe the first proposal.
        // With no proposals it removes the text of the last showing.
        AcrosticEdit->clear();
        for (const Offered& p : offer_->proposals)
            ProposalList->addItem(p.acrostic + QStringLiteral("  (") + p.note + QLatin1Char(')'));
        // The first proposal is in the box; the constructor may take another
        // or type one.
        if (!offer_->proposals.isEmpty())
            ProposalList->setCurrentRow(0);
        centreOnScreen(*this);
        if (offer_->proposals.isEmpty())
            AcrosticEdit->setFocus();
        else
            ProposalList->setFocus();
        return;
    }
    if (edit_) {
        QuoteBox->setPlainText(edit_->quote);
        AcrosticEdit->setText(edit_->acrostic);
    } else {
        QuoteBox->clear();
        AcrosticEdit->clear();
    }
    QuoteBox->setFocus();
}

QStringList TEnterQuote::quoteLines() const
{
    // The raw text: the plain text would turn no-break spaces into spaces,
    // which the builder keeps as black cells. Paragraph and line separators
    // are the line breaks.
    QString text = QuoteBox->document()->toRawText();
    // The pair goes first. If \r alone were turned into \n, AB\r\nCD would split into three lines
    // with an empty one in the middle.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QChar separator : {QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator), QChar('\r')})
        text.replace(separator, QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}

void TEnterQuote::OkBtnClick()
{
    const QStringList lines = quoteLines();
    // Only the first line is tested, so a quotation that opens with an empty line is refused even
    // if text follows.
    if (lines.value(0).isEmpty()) {
        ShowWarning(QStringLiteral("Please Input Source Text!"));
        QuoteBox->setFocus();
        return;
    }
    if (AcrosticEdit->text().isEmpty()) {
        ShowWarning(QStringLiteral("Acrostic Entry Required!"));
        AcrosticEdit->setFocus();
        return;
    }
    // A space or a comma would be a clue without a first letter, which no one
    // can finish: the constructor may drop them (Yes) or keep the text (No).
    if (acrosticHasNonLetters(AcrosticEdit->text())
        && modalSeam().messageBox(QStringLiteral("The acrostic holds spaces or other characters that are not letters. "
                                                 "Each of them gives a clue without a first letter, which can never "
                                                 "be finished.\n\nDrop the characters that are not letters?"),
                                  QStringLiteral("Palimphrase"), MsgIcon::Question, MsgButtons::YesNo)
            == ModalResult::Yes) {
        AcrosticEdit->setText(acrosticLettersOnly(AcrosticEdit->text()));
        // Text such as "1, 2" holds no letter, so dropping can leave nothing, which the earlier
        // test could not catch.
        if (AcrosticEdit->text().isEmpty()) {
            ShowWarning(QStringLiteral("Acrostic Entry Required!"));
            AcrosticEdit->setFocus();
            return;
        }
    }
    const QString acrostic = AcrosticEdit->text();
    // An edit's builder is not handed random_. A fresh puzzle dereferences it, so setRandomSource
    // must be given a real source.
    const BuildOutcome outcome = edit_ ? edit_->builder(puzzle, lines, acrostic)
                                       : buildPuzzle(puzzle, lines, acrostic, *random_);
    switch (outcome) {
    case BuildOutcome::Built: {
        // Set only after a successful build, so a refused acrostic leaves the earlier value in
        // place. The substitutes are read from the new puzzle and so have to follow the build too.
        typedAcrostic = acrostic;
        // The build goes on without a letter the quotation lacks; the
        // constructor hears which clue begins with what instead. An edit
        // names that itself, among what it could not keep.
        const QStringList substitutes = edit_ ? QStringList() : firstLetterSubstitutes(puzzle, acrostic);
        if (!substitutes.isEmpty())
            modalSeam().messageBox(substitutes.join(QLatin1Char('\n')), QStringLiteral("Palimphrase"),
                                   MsgIcon::Information, MsgButtons::Ok);
        setModalResult(ModalResult::Ok);
        return;
    }
    // This outcome and those below set no modal result: the dialog stays open with the text kept,
    // and the focus goes to a box that can be changed before OK is tried again.
    case BuildOutcome::NoQuotation:
        ShowWarning(QStringLiteral("Please Input Source Text!"));
        QuoteBox->setFocus();
        return;
    case BuildOutcome::AcrosticTooLong:
        ShowWarning(QStringLiteral("The quotation is too short for the acrostic: "
                                   "every acrostic letter needs a letter of its own in the quotation."));
        AcrosticEdit->setFocus();
        return;
    case BuildOutcome::AnswersFillQuotation:
        ShowWarning(QStringLiteral("The answers kept from the puzzle take every letter of the new quotation, and "
                                   "each acrostic letter needs one of its own: clear letters of some answers, "
                                   "shorten the acrostic or lengthen the quotation."));
        AcrosticEdit->setFocus();
        return;
    }
}
