/*
 * Runs a side panel that shows the answers, free letters, suggested words, problems and definition
 * ideas of a puzzle, and starts and stops fill searches. Follow is the centre: it compares a
 * snapshot of the puzzle and the panel's state with the last one drawn and redraws the lists when
 * they differ. Searches belong to session_, whose signals report the start, a cheaper fill and the
 * end, while Follow cancels a search whose puzzle has changed. Make Puzzle chains fill,
 * definitions and health check, and makeChain_ marks that chain until finishMakePuzzle or a cancel
 * clears it.
 */
#include "ConstructionAssistant.h"
#include "platform/AnsiText.h"
#include "AnswerStates.h"
#include "AssistantArrangement.h"
#include "AssistantControls.h"
#include "puzzle/Answers.h"
#include "AssistData.h"
#include "DefinitionDrafter.h"
#include "puzzle/CellChoice.h"
#include "FillSession.h"
#include "HealthCheck.h"
#include "LetterPool.h"
#include "Suggestions.h"
#include "platform/ErrorGuard.h"
#include "puzzle/SharedState.h"
#include "puzzle/ShowWarning.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGridLayout>
#include <QGroupBox>
#include <QMenu>
#include <QScrollArea>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cstring>

using namespace assistant;

namespace {

constexpr int kClueRole = Qt::UserRole;
constexpr int kWordRole = Qt::UserRole + 1;  // the answer as a word that may be refused, or empty

// Answers and words are puzzle-file text: Windows ANSI.
QString ansiText(const std::string& s)
{
    return ansiToText(QByteArrayView(s.data(), qsizetype(s.size())));
}

// Copies the record's memory as it lies, so that Follow can compare two states byte by byte. This
// works as a test for change as long as the record holds its contents in itself: text behind a
// pointer could change without the bytes changing.
QByteArray recordBytes(const PuzzleRecord& rec)
{
    return QByteArray(reinterpret_cast<const char*>(&rec), sizeof rec);
}

} // namespace

// Builds the widgets, hands them to arrangement_ and then connects them. The order matters:
// showSearching and the connections use session_ and the buttons, so these must exist first. The
// widgets have Qt parents, which delete them with the panel.
TConstructionAssistant::TConstructionAssistant(QWidget* parent) : QFrame(parent)
{
    session_ = new FillSession(this);
    connect(session_, &FillSession::starting, this, [this](FillSession::Kind kind) { searchStarting(kind); });
    connect(session_, &FillSession::ended, this,
            [this](const QString& note, bool changed) { searchEnded(note, changed); });
    // A cheaper fill is on screen while the search goes on: the bar says how far it may be from the cheapest.
    connect(session_, &FillSession::improved, this, [this](const QString& note) {
        SearchProgress->setFormat(note + QStringLiteral(" %p%"));
        if (recordChanged)
            recordChanged();
        // Follow may find the search outdated and cancel it, which clears makeChain_. The flag is
        // therefore tested after this call, not before.
        Follow();
        // Make Puzzle gives every fill on screen its definitions at once, so
        // that the puzzle is whole while the search looks for a commoner fill.
        if (makeChain_)
            draftWhileSearching();
    });
    setObjectName(QStringLiteral("ConstructionAssistant"));
    setWindowTitle(QStringLiteral("Construction Assistant"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    setAutoFillBackground(true);
    setFont(arial(12));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(1, 1, 1, 1);
    // On a small screen the panel scrolls rather than cutting anything off.
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("AssistantScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(false);  // the arrangement sizes the content
    outer->addWidget(scroll_);
    auto* inner = new QWidget(scroll_);
    inner->setObjectName(QStringLiteral("AssistantContent"));
    scroll_->setWidget(inner);
    auto* rows = new QVBoxLayout(inner);
    rows->setContentsMargins(3, 2, 3, 3);
    rows->setSpacing(2);

    PackageNote = label(QStringLiteral("PackageNote"), inner);
    PackageNote->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0)"));
    PackageNote->hide();
    rows->addWidget(PackageNote);
    // No layout call here puts the group boxes made below into this area. They are handed to
    // arrangement_ together with it, once the last of them exists.
    auto* boxArea = new QWidget(inner);
    boxArea->setObjectName(QStringLiteral("AssistantBoxes"));
    rows->addWidget(boxArea, 1);

    // Every answer, wrapped to its column's width; a list too long for it scrolls.
    QGroupBox* answerBox = group(QStringLiteral("Answers"), inner);
    AnswerList = list(QStringLiteral("AnswerList"), answerBox);
    // Read as a text is: A, B, C... left to right, each answer as wide as it is.
    AnswerList->setFlow(QListView::LeftToRight);
    AnswerList->setWrapping(true);
    AnswerList->setResizeMode(QListView::Adjust);
    AnswerList->setContextMenuPolicy(Qt::CustomContextMenu);
    AnswerList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    AnswerList->setMinimumHeight(60);
    AnswerLegend = label(QStringLiteral("AnswerLegend"), answerBox);
    AnswerLegend->setFont(arial(11));
    AnswerLegend->setText(QStringLiteral("\u2713 a word   \u2026 in progress   \u2717 not in the list"));
    // QLayout's own addWidget takes no stretch, hence the cast. It relies on group() giving its
    // box a QVBoxLayout, as do the other casts like it below; a box with another layout would make
    // them undefined behaviour.
    static_cast<QVBoxLayout*>(answerBox->layout())->addWidget(AnswerList, 1);
    answerBox->layout()->addWidget(AnswerLegend);

    QGroupBox* poolBox = group(QStringLiteral("Letter pool"), inner);
    PoolLabel = label(QStringLiteral("PoolLabel"), poolBox);
    PoolLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    poolBox->layout()->addWidget(PoolLabel);

    QGroupBox* fillBox = group(QStringLiteral("Autofill"), inner);
    // The grid gets no buttons here. It goes to arrangement_ along with the four that belong in
    // it.
    auto* buttons = new QGridLayout;
    buttons->setSpacing(3);
    AutofillBtn = button(QStringLiteral("AutofillBtn"), QStringLiteral("&Autofill"), fillBox);
    AnotherFillBtn = button(QStringLiteral("AnotherFillBtn"), QStringLiteral("Another &fill"), fillBox);
    UndoAutofillBtn = button(QStringLiteral("UndoAutofillBtn"), QStringLiteral("&Undo autofill"), fillBox);
    CancelBtn = button(QStringLiteral("CancelBtn"), QStringLiteral("&Cancel"), fillBox);
    SearchProgress = new QProgressBar(fillBox);
    SearchProgress->setObjectName(QStringLiteral("SearchProgress"));
    SearchProgress->setFont(arial(11));
    // The same scale as FillControl's progress, 0 to 1000. The bar turns it into a percentage
    // where its format says %p, so a value of 250 reads as 25%.
    SearchProgress->setRange(0, 1000);
    SearchProgress->setTextVisible(true);
    SearchProgress->setMaximumHeight(16);
    AutofillNote = label(QStringLiteral("AutofillNote"), fillBox);
    static_cast<QVBoxLayout*>(fillBox->layout())->addLayout(buttons);
    fillBox->layout()->addWidget(SearchProgress);
    fillBox->layout()->addWidget(AutofillNote);
    static_cast<QVBoxLayout*>(fillBox->layout())->addStretch(1);

    QGroupBox* wordBox = group(QStringLiteral("Words for the active clue"), inner);
    ClueLabel = label(QStringLiteral("ClueLabel"), wordBox);
    SuggestionList = list(QStringLiteral("SuggestionList"), wordBox);
    SuggestionList->setContextMenuPolicy(Qt::CustomContextMenu);
    SuggestionList->setToolTip(QStringLiteral("Click a word to hand it its letters"));
    NeverUseBtn = button(QStringLiteral("NeverUseBtn"), QStringLiteral("&Never use this word"), wordBox);
    wordBox->layout()->addWidget(ClueLabel);
    static_cast<QVBoxLayout*>(wordBox->layout())->addWidget(SuggestionList, 1);
    wordBox->layout()->addWidget(NeverUseBtn);

    QGroupBox* healthBox = group(QStringLiteral("Health check"), inner);
    HealthList = list(QStringLiteral("HealthList"), healthBox);
    HealthList->setWordWrap(true);
    static_cast<QVBoxLayout*>(healthBox->layout())->addWidget(HealthList, 1);
    // The panel's own way out, no window manager needed.
    CloseBtn = new QToolButton(inner);
    CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
    CloseBtn->setText(QStringLiteral("\u2715"));
    CloseBtn->setToolTip(QStringLiteral("Close the construction assistant"));
    CloseBtn->setAutoRaise(true);
    CloseBtn->setFocusPolicy(Qt::NoFocus);
    QGroupBox* definitionBox = group(QStringLiteral("Definition ideas"), inner);
    DefinitionList = list(QStringLiteral("DefinitionList"), definitionBox);
    DefinitionList->setWordWrap(true);
    DefinitionNote = label(QStringLiteral("DefinitionNote"), definitionBox);
    DraftDefinitionsBtn = button(QStringLiteral("DraftDefinitionsBtn"), QStringLiteral("&Draft definitions"),
                                 definitionBox);
    DraftDefinitionsBtn->setToolTip(QStringLiteral("A definition for every complete answer that has none"));
    UndoDefinitionsBtn = button(QStringLiteral("UndoDefinitionsBtn"), QStringLiteral("Und&o definitions"),
                                definitionBox);
    auto* definitionButtons = new QHBoxLayout;
    definitionButtons->setSpacing(3);
    definitionButtons->addWidget(DraftDefinitionsBtn);
    definitionButtons->addWidget(UndoDefinitionsBtn);
    static_cast<QVBoxLayout*>(definitionBox->layout())->addWidget(DefinitionList, 1);
    definitionBox->layout()->addWidget(DefinitionNote);
    static_cast<QVBoxLayout*>(definitionBox->layout())->addLayout(definitionButtons);
    arrangement_ = new AssistantArrangement(this, scroll_, boxArea,
                                            {answerBox, poolBox, fillBox, wordBox, healthBox, definitionBox, CloseBtn,
                                             buttons, {AutofillBtn, AnotherFillBtn, UndoAutofillBtn, CancelBtn}});

    // The bar is polled ten times a second instead of being told of each step. showSearching
    // starts and stops this timer, so it does not tick while the panel is idle.
    progressTimer_.setInterval(100);
    connect(&progressTimer_, &QTimer::timeout, this, [this] { showProgress(); });
    // Puts the bar, the note and Cancel in their idle state. It also sets the fill buttons from
    // the session; the two lines after it turn off those that need a fill.
    showSearching(false);
    UndoAutofillBtn->setEnabled(false);
    AnotherFillBtn->setEnabled(false);

    connect(CloseBtn, &QToolButton::clicked, this, [this] {
        guardEvent([this] {
            hide();
            // With no search running this does nothing, so closing an idle panel leaves the last
            // note as it was.
            CancelAutofill(QStringLiteral("Closing the assistant stopped the autofill. Nothing was changed."));
            if (closed)
                closed();
        });
    });
    connect(SuggestionList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { guardEvent([&] { SuggestionListClick(item); }); });
    // "Never use this word" takes the word last picked in either list (a
    // suggestion by the keys or the right button, an answer by a click).
    for (QListWidget* l : {SuggestionList, AnswerList})
        connect(l, &QListWidget::currentItemChanged, this, [this, l](QListWidgetItem* item) {
            // Clearing a list can report a null item. picked_ then stays as it is, and pickedWord
            // finds no current item in that list and returns an empty word, which turns the button
            // off.
            if (item)
                picked_ = l;
            showNeverUse();
        });
    NeverUseBtn->setEnabled(false);
    for (QListWidget* l : {SuggestionList, AnswerList})
        connect(l, &QWidget::customContextMenuRequested, this,
                [this, l](const QPoint& pos) { guardEvent([&] { contextMenuOn(l, pos); }); });
    // Takes handlers that return void. DraftDefinitionsBtnClick returns a count, so its member
    // pointer does not fit and it is connected by itself below.
    auto click = [this](QPushButton* b, void (TConstructionAssistant::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, handler] { guardEvent([this, handler] { (this->*handler)(); }); });
    };
    click(AutofillBtn, &TConstructionAssistant::AutofillBtnClick);
    click(AnotherFillBtn, &TConstructionAssistant::AnotherFillBtnClick);
    click(UndoAutofillBtn, &TConstructionAssistant::UndoAutofillBtnClick);
    click(CancelBtn, &TConstructionAssistant::CancelBtnClick);
    click(NeverUseBtn, &TConstructionAssistant::NeverUseBtnClick);
    connect(DraftDefinitionsBtn, &QPushButton::clicked, this,
            [this] { guardEvent([this] { DraftDefinitionsBtnClick(); }); });
    click(UndoDefinitionsBtn, &TConstructionAssistant::UndoDefinitionsBtnClick);
    connect(DefinitionList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { guardEvent([&] { DefinitionListClick(item); }); });
}

TConstructionAssistant::~TConstructionAssistant()
{
    // No search outlives the panel's widgets.
    session_->stopAll();
}

// May be called again with another path: the old watcher is deleted first, and its connections,
// with the path they captured, go with it.
void TConstructionAssistant::setRefusedFile(const QString& path)
{
    refused_ = RefusedWords(path);
    delete watcher_;
    watcher_ = new QFileSystemWatcher(this);
    // The folder too: a file written by replacing it, or made anew, is
    // another file to a watcher of the old one.
    const QFileInfo info(path);
    watcher_->addPath(info.absolutePath());
    if (info.exists())
        watcher_->addPath(path);
    // Follow reads the file again and redraws when its words changed.
    auto changed = [this, path] {
        // A file that is deleted or replaced by renaming drops out of the watcher. Once a file
        // stands at the path again it is added back, so that later edits in place are noticed too.
        if (QFileInfo::exists(path) && !watcher_->files().contains(path))
            watcher_->addPath(path);
        guardEvent([this] { Follow(); });
    };
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, changed);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, changed);
}

bool TConstructionAssistant::constructing() const
{
    return constructingPuzzle();
}

// Collects the messages about missing word or definition data into one note, one message to a
// line, and hides the note when there are none. It ends in a full redraw, because Follow skips the
// lists while the panel is hidden and they may be out of date.
void TConstructionAssistant::FormShow()
{
    const AssistData& data = assistData();
    QStringList missing;
    for (const QString& m : {data.wordsMissing, data.glossesMissing})
        if (!m.isEmpty())
            missing << m;
    PackageNote->setText(missing.join('\n'));
    PackageNote->setVisible(!missing.isEmpty());
    refresh();
}

// Forces a redraw: a snapshot always holds at least the bytes of the record, so it can never equal
// the emptied shown_. While the panel is hidden nothing is drawn, but the empty snapshot stays and
// the next visible Follow redraws.
void TConstructionAssistant::refresh()
{
    shown_.clear();
    Follow();
}

// To be called after anything the panel shows may have changed; it costs little when nothing did.
// Cancelling an outdated search and setting the buttons come before the visibility test, so they
// also happen while the panel is hidden. The lists are brought up to date as a whole or not at
// all.
void TConstructionAssistant::Follow()
{
    // A search belongs to the puzzle it started on: any change to it stops the search.
    if (session_->searching() && session_->searchOutdated())
        CancelAutofill(session_->showedFill()
                           ? QStringLiteral("The puzzle changed, so the search for a commoner fill was stopped.")
                           : QStringLiteral("The puzzle changed, so the autofill was stopped. It changed nothing."));
    session_->dropFillOfAnotherFile();
    showFillButtons();
    showDefinitionButtons();
    if (!isVisible())
        return;
    QByteArray now = recordBytes(puzzle);
    // What is drawn depends on more than the record, so the active clue, the mode, the clue being
    // written and the refused words join the snapshot. The spaces keep neighbouring numbers apart:
    // 1 followed by 12 would otherwise read the same as 11 followed by 2.
    now += QByteArray::number(activeClue) + ' ' + QByteArray::number(PuzzleMode) + ' ' + QByteArray::number(writerClue_);
    for (const std::string& w : refused_.words())
        now += ' ' + QByteArray::fromStdString(w);
    // Leaving the lists alone when nothing changed also keeps the user's selection and scroll
    // position, which a rebuild would lose.
    if (now == shown_)
        return;
    shown_ = now;
    showAnswers();
    showPool();
    showSuggestions();
    showHealth();
    showDefinitions();
}

// Drops what belonged to the previous puzzle. The search is cancelled first and with an empty
// note; otherwise the Follow inside refresh could find it outdated and put its message about a
// changed puzzle beside the new one. Forgetting the fill and the drafts keeps an undo from
// reaching into the newly loaded record.
void TConstructionAssistant::PuzzleLoaded()
{
    CancelAutofill(QString());
    drafted_.clear();
    AutofillNote->clear();
    session_->forgetFill();
    writerClue_ = 0;
    refresh();
}

// Takes the number of the clue open in the clue writer, or 0 for none, in which case the
// definition ideas go back to the active clue. A repeated call with the same number returns at
// once.
void TConstructionAssistant::FollowWriterClue(int clue)
{
    if (clue == writerClue_)
        return;
    writerClue_ = clue;
    Follow();
}

void TConstructionAssistant::showAnswers()
{
    AnswerList->clear();
    // An answer picked in this list went with the clear, so the button has to be set again. A word
    // picked in the suggestions is not affected.
    showNeverUse();
    const AssistData& data = assistData();
    const QFontMetrics fm(AnswerList->font());
    for (const AnswerLine& a : answerLines(puzzle, data.words)) {
        const StateLook look = lookOf(a.state);
        // The leading :: is needed because the panel has a label widget that is also called
        // ClueLabel and hides the free function inside its methods.
        const QString text =
            QStringLiteral("%1: %2%3").arg(::ClueLabel(a.clue), ansiText(a.text), QString::fromUtf8(look.mark));
        auto* item = new QListWidgetItem(text, AnswerList);
        // Each item asks for the width of its own text plus 12 pixels, so that the wrapped flow
        // packs short answers closely: a text 50 pixels wide gets 62.
        item->setSizeHint(QSize(fm.horizontalAdvance(text) + 12, fm.height() + 2));
        item->setForeground(look.colour);
        item->setToolTip(QString::fromLatin1(look.tip));
        item->setData(kClueRole, a.clue);
        // An answer that is not in the Word state carries an empty string here. pickedWord and the
        // context menu take that as nothing to refuse, so an unfinished answer cannot land on the
        // refused list.
        item->setData(kWordRole, a.state == AnswerState::Word ? ansiText(a.text) : QString());
    }
}

void TConstructionAssistant::showPool()
{
    const LetterPool pool = letterPoolOf(puzzle);
    QStringList letters;
    // Letters with no free copy are left out. A pool of three E and one T is shown as "E3  T1", in
    // alphabetical order.
    for (int l = 0; l < 26; ++l)
        if (pool.counts[std::size_t(l)])
            letters << QStringLiteral("%1%2").arg(QChar('A' + l)).arg(pool.counts[std::size_t(l)]);
    PoolLabel->setText(QStringLiteral("%1\nFree letters: %2. Clues with only their first letter: %3.")
                           .arg(letters.isEmpty() ? QStringLiteral("(none)") : letters.join(QStringLiteral("  ")))
                           .arg(pool.total)
                           .arg(pool.cluesWithOnlyFirstLetter));
}

void TConstructionAssistant::showSuggestions()
{
    SuggestionList->clear();
    // prefix_ records the answer text the listed words were chosen for, and SuggestionListClick
    // checks it before handing out letters. It is emptied before the early return, so no prefix of
    // another clue lingers.
    prefix_.clear();
    if (activeClue == 0 || puzzle.answer(100 + activeClue) == 0) {
        ClueLabel->setText(QStringLiteral("Pick a clue in the acrostic strip to see words for it."));
        return;
    }
    prefix_ = answerText(puzzle, activeClue);
    ClueLabel->setText(QStringLiteral("Clue %1: %2, about %3 letters.")
                           .arg(::ClueLabel(activeClue), ansiText(prefix_))
                           .arg(targetLength(puzzle, activeClue)));
    const AssistData& data = assistData();
    for (const Suggestion& s : suggestWords(puzzle, data.words, activeClue, 60, refused_.words()))
        SuggestionList->addItem(ansiText(s.word));
    showNeverUse();
}

void TConstructionAssistant::showHealth()
{
    const AssistData& data = assistData();
    HealthList->clear();
    // An empty word list is passed as null, so that the check can tell a missing list from one in
    // which no answer is found.
    const QStringList findings = checkHealth(puzzle, data.words.empty() ? nullptr : &data.words, typedAcrostic);
    HealthList->addItems(findings.isEmpty() ? QStringList{QStringLiteral("No problems found.")} : findings);
}

// Shows ideas for one clue, and for a complete answer alone. Both list and note are cleared first,
// so each early return leaves them empty rather than showing ideas for another clue.
// DraftDefinitionsBtnClick has to allow for that clearing.
void TConstructionAssistant::showDefinitions()
{
    DefinitionList->clear();
    DefinitionNote->clear();
    // The clue being defined in the clue writer, else the active clue.
    const int clue = writerClue_ ? writerClue_ : activeClue;
    if (clue == 0)
        return;
    const std::string answer = answerText(puzzle, clue);
    const AssistData& data = assistData();
    // Complete means at least three characters, no '?' among them, and as many assigned letters as
    // characters. "C?T" fails the second test; "CAT" passes with three letters assigned and fails
    // with two.
    const bool complete = answer.size() >= 3 && answer.find('?') == std::string::npos
        && assignedLetters(puzzle, clue) == int(answer.size());
    if (!complete || data.glosses.empty())
        return;
    // The ideas are drafts as "Draft definitions" writes them, free of
    // every other answer of the puzzle.
    QStringList others;
    for (int c : cluesWithFirstLetter(puzzle))
        if (c != clue)
            others << ansiText(answerText(puzzle, c));
    DefinitionDrafter drafter(data.glosses);
    const QStringList ideas = drafter.draft(ansiText(answer), others, 3);
    DefinitionList->addItems(ideas);
    DefinitionNote->setText(ideas.isEmpty() ? QStringLiteral("No ideas for %1.").arg(ansiText(answer))
                                            : QStringLiteral("%1: click an idea to copy it.").arg(ansiText(answer)));
}

void TConstructionAssistant::SuggestionListClick(QListWidgetItem* item)
{
    // Letters go to answers only while making acrostic entries, as with clicks.
    if (!item || PuzzleMode != EditingAcrostic || activeClue == 0 || !handCellsToClue)
        return;
    const std::string word = item->text().toStdString();
    // The answer may have changed since the list was drawn, and then the word's remaining letters
    // would no longer follow on from it. In that case the click does nothing.
    if (answerText(puzzle, activeClue) != prefix_ || word.compare(0, prefix_.size(), prefix_) != 0)
        return;
    // The letters the answer already has are cut off the word: with the prefix "CA", "CABLE" asks
    // for cells for "BLE". The view points into word, which outlives the call. When no cells are
    // chosen, nothing is handed over.
    const std::vector<CellPos> cells = chooseCells(puzzle, activeClue, std::string_view(word).substr(prefix_.size()));
    if (!cells.empty())
        handCellsToClue(cells);
    Follow();
}

// Works out the three buttons afresh from the session, the word list and the mode, and keeps no
// state of its own, so it may be called at any time. Another fill needs the last fill to be in
// place, while undo needs just that there is one.
void TConstructionAssistant::showFillButtons()
{
    const bool idle = !session_->searching();
    const bool words = !assistData().words.empty();
    AutofillBtn->setEnabled(idle && words && constructing());
    AnotherFillBtn->setEnabled(idle && words && constructing() && session_->fillInPlace());
    UndoAutofillBtn->setEnabled(idle && constructing() && session_->hasFill());
}

// Switches the panel between searching and idle. It ends with the fill buttons, which depend on
// whether the session is searching, so the session's state must already have changed when this is
// called.
void TConstructionAssistant::showSearching(bool on)
{
    // The progress bar stands where the note does: the note has nothing to say meanwhile.
    SearchProgress->setVisible(on);
    AutofillNote->setVisible(!on);
    CancelBtn->setEnabled(on);
    if (on) {
        SearchProgress->setValue(0);
        progressTimer_.start();
    } else {
        progressTimer_.stop();
    }
    showFillButtons();
}

void TConstructionAssistant::showProgress()
{
    if (session_->searching())
        SearchProgress->setValue(session_->progress());
}

void TConstructionAssistant::AutofillBtnClick()
{
    startSearch(FillSession::Kind::First);
}

void TConstructionAssistant::AnotherFillBtnClick()
{
    startSearch(FillSession::Kind::Another);
}

// Checks again what the buttons' enabling already checks, because MakePuzzle comes here without a
// button. A refusal is silent: a caller that needs to know must ask the session whether it is
// searching.
void TConstructionAssistant::startSearch(FillSession::Kind kind)
{
    const AssistData& data = assistData();
    if (!constructing() || session_->searching() || data.words.empty())
        return;
    session_->start(kind, data.words, refused_.words());
}

void TConstructionAssistant::searchStarting(FillSession::Kind kind)
{
    SearchProgress->setFormat(kind == FillSession::Kind::Another ? QStringLiteral("Searching for another fill: %p%")
                                                                 : QStringLiteral("Searching for a fill: %p%"));
    AutofillNote->clear();
    showSearching(true);
    // On a small screen the progress and Cancel are on the autofill's tab.
    arrangement_->showFill();
}

// The panel goes back to idle and the record's change is announced before Make Puzzle continues,
// so that its definitions and health check work on the finished fill. The note set here stands for
// a plain autofill; finishMakePuzzle replaces it with its own.
void TConstructionAssistant::searchEnded(const QString& note, bool changed)
{
    showSearching(false);
    AutofillNote->setText(note);
    if (changed && recordChanged)
        recordChanged();
    Follow();
    // The search that ended is the whole of the autofill (the optimising
    // search too): Make Puzzle goes on from here.
    if (makeChain_)
        finishMakePuzzle(note, changed);
}

// Does nothing when no search was running, so callers need not ask first. An empty note leaves the
// text on the panel unchanged.
void TConstructionAssistant::CancelAutofill(const QString& note)
{
    // The worker ends in its own time; whatever it then finds is dropped.
    if (!session_->cancel())
        return;
    // A cancelled search must not lead on to definitions, and the definition buttons stay disabled
    // for as long as this flag is set.
    makeChain_ = false;
    showSearching(false);
    if (!note.isEmpty())
        AutofillNote->setText(note);
}

void TConstructionAssistant::CancelBtnClick()
{
    // showedFill is asked while the argument is built, before the session is cancelled. The note
    // depends on it: a fill already on screen stays, and before the first one there is nothing to
    // keep.
    CancelAutofill(session_->showedFill()
                       ? QStringLiteral("The search for a commoner fill was cancelled: the fill shown stays.")
                       : QStringLiteral("The autofill was cancelled. Nothing was changed."));
}

void TConstructionAssistant::waitForSearch()
{
    session_->wait();
}

void TConstructionAssistant::UndoAutofillBtnClick()
{
    if (!session_->hasFill() || !constructing() || session_->searching())
        return;
    session_->undo();
    AutofillNote->setText(QStringLiteral("The autofill was taken back."));
    if (recordChanged)
        recordChanged();
    Follow();
}

// Returns the word last picked in either list, or an empty string. A suggestion is its item's
// whole text; an answer's text also holds the clue label and a mark, so its bare word comes from
// the item's data.
QString TConstructionAssistant::pickedWord() const
{
    QListWidgetItem* item = picked_ ? picked_->currentItem() : nullptr;
    if (!item)
        return {};
    return picked_ == AnswerList ? item->data(kWordRole).toString() : item->text();
}

void TConstructionAssistant::showNeverUse()
{
    NeverUseBtn->setEnabled(!pickedWord().isEmpty());
}

void TConstructionAssistant::NeverUseBtnClick()
{
    NeverUse(pickedWord());
}

void TConstructionAssistant::NeverUse(const QString& word)
{
    if (word.isEmpty())
        return;
    const QString error = refused_.refuse(word.toStdString());
    if (!error.isEmpty())
        ShowWarning(error);
    // Fill answers are looked up in upper case, hence the conversion. The note offers "Another
    // fill" when the word stands in the present fill, since refusing a word does not take it out
    // of the puzzle.
    const bool inFill = session_->fillHolds(word.toUpper().toStdString());
    AutofillNote->setText(inFill ? QStringLiteral("%1 will not be used again: \"Another fill\" gives a fill without it.")
                                       .arg(word.toUpper())
                                 : QStringLiteral("%1 will not be used again.").arg(word.toUpper()));
    refresh();
}

// Opened from the keyboard, the menu may come with a position that is on no item, so the current
// item is used instead.
void TConstructionAssistant::contextMenuOn(QListWidget* list, const QPoint& pos)
{
    QListWidgetItem* item = list->itemAt(pos);
    if (!item)
        item = list->currentItem();
    // The word is copied before the menu opens. The menu runs its own event loop, in which the
    // list may be rebuilt and the item deleted.
    const QString word = !item ? QString() : list == AnswerList ? item->data(kWordRole).toString() : item->text();
    if (word.isEmpty())
        return;
    QMenu menu(this);
    QAction* never = menu.addAction(QStringLiteral("Never use this word"));
    // exec returns null when the menu is dismissed, which never equals the action, so nothing is
    // refused by accident.
    if (menu.exec(list->viewport()->mapToGlobal(pos)) == never)
        NeverUse(word);
}

void TConstructionAssistant::DefinitionListClick(QListWidgetItem* item)
{
    if (!item)
        return;
    QGuiApplication::clipboard()->setText(item->text());
    DefinitionNote->setText(QStringLiteral("Copied to the clipboard: the clue writer's paste puts it in the definition."));
}

// Both buttons are off while Make Puzzle runs: it drafts definitions itself, and an undo in the
// middle would take back what it has just written and counted.
void TConstructionAssistant::showDefinitionButtons()
{
    DraftDefinitionsBtn->setEnabled(constructing() && !assistData().glosses.empty() && !makeChain_);
    UndoDefinitionsBtn->setEnabled(canUndoDefinitions() && !makeChain_);
}

// The drafts are tied to the file they were written in, so that an undo cannot clear definitions
// of another puzzle that happen to sit at the same clue numbers.
bool TConstructionAssistant::canUndoDefinitions() const
{
    return constructing() && !drafted_.empty() && draftedFile_ == puzzleFile;
}

// Drafts the missing definitions, remembers them for the undo and returns how many it wrote.
// Besides the button, both steps of Make Puzzle call it and use that count. When nothing was
// written, the earlier drafts stay undoable.
int TConstructionAssistant::DraftDefinitionsBtnClick()
{
    const AssistData& data = assistData();
    if (!constructing() || data.glosses.empty())
        return 0;
    const std::vector<int> written = draftMissingDefinitions(puzzle, data.glosses);
    QStringList missing;
    // Runs after the drafting, so a complete answer whose definition is still blank is one for
    // which no draft was found. Incomplete answers are not reported.
    for (int clue : cluesWithFirstLetter(puzzle))
        if (answerComplete(puzzle, clue) && puzzle.clueDefinition(clue).trimmed().isEmpty())
            missing << ::ClueLabel(clue);
    QString note = written.empty() ? QStringLiteral("No definition was drafted.")
                                   : QStringLiteral("%1 definitions drafted.").arg(written.size());
    if (!missing.isEmpty())
        note += QStringLiteral(" No draft for %1.").arg(missing.join(QStringLiteral(", ")));
    DefinitionNote->setText(note);
    if (!written.empty()) {
        // A new drafting is the one an undo takes back.
        drafted_.clear();
        // The text is read back from the record instead of being taken from the drafter, because
        // the undo compares it with what the record holds then.
        for (int clue : written)
            drafted_.emplace_back(clue, puzzle.clueDefinition(clue));
        draftedFile_ = puzzleFile;
        // Make Puzzle drafts beside the search still running: the search
        // goes on, before anything that follows the change sees it.
        if (makeChain_)
            session_->keepSearchingAfterDefinitions();
        if (recordChanged)
            recordChanged();
    }
    refresh();
    // Set a second time because refresh, when the panel is visible, runs showDefinitions, which
    // clears this note or writes its own.
    DefinitionNote->setText(note);
    return int(written.size());
}

void TConstructionAssistant::UndoDefinitionsBtnClick()
{
    if (!canUndoDefinitions())
        return;
    // A definition changed since it was drafted is the constructor's now.
    for (const auto& [clue, text] : drafted_)
        if (puzzle.clueDefinition(clue) == text)
            puzzle.setClueDefinition(clue, QString());
    // Emptied even if some definitions were kept because they had been edited: one undo uses up
    // the whole drafting, and the button goes off.
    drafted_.clear();
    if (recordChanged)
        recordChanged();
    refresh();
    DefinitionNote->setText(QStringLiteral("The drafted definitions were taken back."));
}

// Starts the chain of autofill, definitions and health check and returns while the search may
// still be running; searchEnded then carries it on. The flag and the count are set before the
// search starts, because the session's signals read them.
void TConstructionAssistant::MakePuzzle()
{
    if (!constructing() || session_->searching())
        return;
    const AssistData& data = assistData();
    makeChain_ = true;
    chainDrafted_ = 0;
    // With no free letters there is nothing to fill, and the chain goes straight on to the
    // definitions. With letters left but no word list, finishMakePuzzle gets false and stops with
    // the message about the missing list.
    if (letterPoolOf(puzzle).total == 0 || data.words.empty()) {
        finishMakePuzzle(data.words.empty() ? data.wordsMissing : QString(), letterPoolOf(puzzle).total == 0);
        return;
    }
    startSearch(FillSession::Kind::First);
    // If no search is running after the call, there is none whose end would close the chain.
    // Without this step makeChain_ could stay set and the definition buttons disabled.
    if (!session_->searching())
        finishMakePuzzle(QString(), false);
}

// Called for each fill that reaches the screen during Make Puzzle. The search goes on, because
// DraftDefinitionsBtnClick tells the session about the drafts while makeChain_ is set.
void TConstructionAssistant::draftWhileSearching()
{
    // A cheaper fill comes without the last one's drafts: each drafting
    // here is of every answer, and its count the chain's so far.
    if (const int drafted = DraftDefinitionsBtnClick(); drafted > 0)
        chainDrafted_ = drafted;
    AutofillNote->setText(
        QStringLiteral("%1 definitions drafted for the fill on screen; the search for a commoner fill goes on.")
            .arg(chainDrafted_));
}

void TConstructionAssistant::finishMakePuzzle(const QString& fillNote, bool filled)
{
    // Cleared first, so that the drafting below no longer asks the session to keep searching and
    // the definition buttons can come back on.
    makeChain_ = false;
    // A search that changed nothing is no obstacle when the pool is empty, as with a puzzle
    // already filled. The chain stops here just when free letters remain.
    if (!filled && letterPoolOf(puzzle).total > 0) {
        AutofillNote->setText(QStringLiteral("Make Puzzle stopped at the autofill. %1").arg(fillNote).trimmed());
        showDefinitionButtons();
        return;
    }
    // The drafts of the fill on screen stand; a fill the search ended on in
    // their place gets its own.
    if (const int drafted = DraftDefinitionsBtnClick(); drafted > 0)
        chainDrafted_ = drafted;
    // The chain's count, not that of the last drafting: if 24 definitions were written during the
    // search and none was missing at its end, the last call returned 0 and the note still says 24.
    const int drafted = chainDrafted_;
    const AssistData& data = assistData();
    const QStringList findings = checkHealth(puzzle, data.words.empty() ? nullptr : &data.words, typedAcrostic);
    const QString health = findings.isEmpty()
        ? QStringLiteral("The health check found no problems: the puzzle is ready to print or export.")
        : QStringLiteral("The health check found %1 problems: see its list.").arg(findings.size());
    // An empty fill note would leave a space at the front, which the trimming removes.
    AutofillNote->setText(QStringLiteral("%1 %2 definitions drafted. %3").arg(fillNote).arg(drafted).arg(health).trimmed());
    showDefinitionButtons();
}
