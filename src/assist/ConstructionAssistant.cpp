#include "ConstructionAssistant.h"
#include "platform/AnsiText.h"
#include "Answers.h"
#include "AssistData.h"
#include "CellChoice.h"
#include "HealthCheck.h"
#include "LetterPool.h"
#include "Suggestions.h"
#include "platform/ErrorGuard.h"
#include "puzzle/SharedState.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QFont arial(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QGroupBox* group(const QString& title, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    box->setFont(arial(13, true));
    new QVBoxLayout(box);
    return box;
}

} // namespace

TConstructionAssistant::TConstructionAssistant(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("ConstructionAssistant"));
    setWindowTitle(QStringLiteral("Construction Assistant"));
    setFont(arial(13));
    resize(330, 640);
    auto* layout = new QVBoxLayout(this);

    PackageNote = new QLabel(this);
    PackageNote->setObjectName(QStringLiteral("PackageNote"));
    PackageNote->setWordWrap(true);
    PackageNote->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0)"));
    PackageNote->hide();
    layout->addWidget(PackageNote);

    QGroupBox* poolBox = group(QStringLiteral("Letter pool"), this);
    PoolLabel = new QLabel(poolBox);
    PoolLabel->setObjectName(QStringLiteral("PoolLabel"));
    PoolLabel->setFont(arial(13));
    PoolLabel->setWordWrap(true);
    PoolLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    poolBox->layout()->addWidget(PoolLabel);
    layout->addWidget(poolBox);

    QGroupBox* wordBox = group(QStringLiteral("Words for the active clue"), this);
    ClueLabel = new QLabel(wordBox);
    ClueLabel->setObjectName(QStringLiteral("ClueLabel"));
    ClueLabel->setFont(arial(13));
    ClueLabel->setWordWrap(true);
    SuggestionList = new QListWidget(wordBox);
    SuggestionList->setObjectName(QStringLiteral("SuggestionList"));
    SuggestionList->setFont(arial(13));
    wordBox->layout()->addWidget(ClueLabel);
    wordBox->layout()->addWidget(SuggestionList);
    layout->addWidget(wordBox, 3);

    QGroupBox* fillBox = group(QStringLiteral("Autofill"), this);
    auto* buttons = new QHBoxLayout;
    AutofillBtn = new QPushButton(QStringLiteral("&Autofill"), fillBox);
    AutofillBtn->setObjectName(QStringLiteral("AutofillBtn"));
    UndoAutofillBtn = new QPushButton(QStringLiteral("&Undo autofill"), fillBox);
    UndoAutofillBtn->setObjectName(QStringLiteral("UndoAutofillBtn"));
    UndoAutofillBtn->setEnabled(false);
    buttons->addWidget(AutofillBtn);
    buttons->addWidget(UndoAutofillBtn);
    AutofillNote = new QLabel(fillBox);
    AutofillNote->setObjectName(QStringLiteral("AutofillNote"));
    AutofillNote->setFont(arial(13));
    AutofillNote->setWordWrap(true);
    static_cast<QVBoxLayout*>(fillBox->layout())->addLayout(buttons);
    fillBox->layout()->addWidget(AutofillNote);
    layout->addWidget(fillBox);

    QGroupBox* healthBox = group(QStringLiteral("Health check"), this);
    HealthList = new QListWidget(healthBox);
    HealthList->setObjectName(QStringLiteral("HealthList"));
    HealthList->setFont(arial(12));
    healthBox->layout()->addWidget(HealthList);
    layout->addWidget(healthBox, 2);

    QGroupBox* definitionBox = group(QStringLiteral("Definition ideas"), this);
    DefinitionList = new QListWidget(definitionBox);
    DefinitionList->setObjectName(QStringLiteral("DefinitionList"));
    DefinitionList->setFont(arial(12));
    DefinitionNote = new QLabel(definitionBox);
    DefinitionNote->setObjectName(QStringLiteral("DefinitionNote"));
    DefinitionNote->setFont(arial(12));
    DefinitionNote->setWordWrap(true);
    definitionBox->layout()->addWidget(DefinitionList);
    definitionBox->layout()->addWidget(DefinitionNote);
    layout->addWidget(definitionBox, 2);

    connect(SuggestionList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { guardEvent([&] { SuggestionListClick(item); }); });
    connect(AutofillBtn, &QPushButton::clicked, this, [this] { guardEvent([this] { AutofillBtnClick(); }); });
    connect(UndoAutofillBtn, &QPushButton::clicked, this, [this] { guardEvent([this] { UndoAutofillBtnClick(); }); });
    connect(DefinitionList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { guardEvent([&] { DefinitionListClick(item); }); });
}

bool TConstructionAssistant::constructing() const
{
    return PuzzleMode == EditingGrid || PuzzleMode == EditingAcrostic;
}

void TConstructionAssistant::FormShow()
{
    const AssistData& data = assistData();
    QStringList missing;
    for (const QString& m : {data.wordsMissing, data.glossesMissing})
        if (!m.isEmpty())
            missing << m;
    PackageNote->setText(missing.join('\n'));
    PackageNote->setVisible(!missing.isEmpty());
    AutofillBtn->setEnabled(!data.words.empty());
    shown_.clear();
    Follow();
}

void TConstructionAssistant::Follow()
{
    // A fill belongs to the puzzle it was made in.
    if (!lastFill_.empty() && puzzleFile != fillFile_) {
        lastFill_.clear();
        UndoAutofillBtn->setEnabled(false);
    }
    if (!isVisible())
        return;
    QByteArray now(reinterpret_cast<const char*>(&puzzle), sizeof puzzle);
    now += QByteArray::number(activeClue) + ' ' + QByteArray::number(PuzzleMode);
    if (now == shown_)
        return;
    shown_ = now;
    showPool();
    showSuggestions();
    showHealth();
    showDefinitions();
}

void TConstructionAssistant::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        guardEvent([this] { Follow(); });
}

void TConstructionAssistant::showPool()
{
    const LetterPool pool = letterPoolOf(puzzle);
    QStringList letters;
    for (int l = 0; l < 26; ++l)
        if (pool.counts[std::size_t(l)])
            letters << QStringLiteral("%1 %2").arg(QChar('A' + l)).arg(pool.counts[std::size_t(l)]);
    PoolLabel->setText(QStringLiteral("%1\n\nFree letters: %2\nClues with only their first letter: %3")
                           .arg(letters.isEmpty() ? QStringLiteral("(none)") : letters.join(QStringLiteral("   ")))
                           .arg(pool.total)
                           .arg(pool.cluesWithOnlyFirstLetter));
}

void TConstructionAssistant::showSuggestions()
{
    SuggestionList->clear();
    prefix_.clear();
    if (activeClue == 0 || puzzle.answer(100 + activeClue) == 0) {
        ClueLabel->setText(QStringLiteral("Pick a clue in the acrostic strip to see words for it."));
        return;
    }
    prefix_ = answerText(puzzle, activeClue);
    ClueLabel->setText(QStringLiteral("Clue %1: %2, about %3 letters. Click a word to hand it its letters.")
                           .arg(::ClueLabel(activeClue), ansiToText(prefix_))
                           .arg(targetLength(puzzle, activeClue)));
    const AssistData& data = assistData();
    for (const Suggestion& s : suggestWords(puzzle, data.words, activeClue))
        SuggestionList->addItem(QString::fromLatin1(s.word.c_str()));
}

void TConstructionAssistant::showHealth()
{
    const AssistData& data = assistData();
    HealthList->clear();
    const QStringList findings = checkHealth(puzzle, data.words.empty() ? nullptr : &data.words, typedAcrostic);
    HealthList->addItems(findings.isEmpty() ? QStringList{QStringLiteral("No problems found.")} : findings);
}

void TConstructionAssistant::showDefinitions()
{
    DefinitionList->clear();
    DefinitionNote->clear();
    if (activeClue == 0)
        return;
    const std::string answer = answerText(puzzle, activeClue);
    const AssistData& data = assistData();
    const bool complete = answer.size() >= 3 && answer.find('?') == std::string::npos
        && assignedLetters(puzzle, activeClue) == int(answer.size());
    if (!complete || data.glosses.empty())
        return;
    const QStringList ideas = data.glosses.ideasFor(ansiToText(answer));
    DefinitionList->addItems(ideas);
    DefinitionNote->setText(ideas.isEmpty() ? QStringLiteral("No ideas for %1.").arg(ansiToText(answer))
                                            : QStringLiteral("Click an idea to copy it to the clipboard."));
}

void TConstructionAssistant::SuggestionListClick(QListWidgetItem* item)
{
    // Letters go to answers only while making acrostic entries, as with clicks.
    if (!item || PuzzleMode != EditingAcrostic || activeClue == 0 || !handCellsToClue)
        return;
    const std::string word = item->text().toStdString();
    if (answerText(puzzle, activeClue) != prefix_ || word.compare(0, prefix_.size(), prefix_) != 0)
        return;
    const std::vector<CellPos> cells = chooseCells(puzzle, activeClue, std::string_view(word).substr(prefix_.size()));
    if (!cells.empty())
        handCellsToClue(cells);
    Follow();
}

void TConstructionAssistant::AutofillBtnClick()
{
    if (!constructing())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const AutofillResult r = autofill(puzzle, assistData().words);
    QApplication::restoreOverrideCursor();
    AutofillNote->setText(r.message);
    if (!r.placed.empty()) {
        lastFill_ = r.placed;
        fillFile_ = puzzleFile;
        UndoAutofillBtn->setEnabled(true);
        if (recordChanged)
            recordChanged();
    }
    Follow();
}

void TConstructionAssistant::UndoAutofillBtnClick()
{
    if (lastFill_.empty() || !constructing())
        return;
    undoFill(puzzle, lastFill_);
    lastFill_.clear();
    UndoAutofillBtn->setEnabled(false);
    AutofillNote->setText(QStringLiteral("The autofill was taken back."));
    if (recordChanged)
        recordChanged();
    Follow();
}

void TConstructionAssistant::DefinitionListClick(QListWidgetItem* item)
{
    if (!item)
        return;
    QGuiApplication::clipboard()->setText(item->text());
    DefinitionNote->setText(QStringLiteral("Copied to the clipboard: the clue writer's paste puts it in the definition."));
}
