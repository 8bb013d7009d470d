#pragma once
#include "Autofill.h"
#include "FillSession.h"
#include "RefusedWords.h"
#include "puzzle/PuzzleRecord.h"

#include <QByteArray>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

class AssistantArrangement;
class QFileSystemWatcher;
class QScrollArea;

// The construction assistant: a panel of the main window, below the strips,
// that follows the puzzle in memory and the active clue. It shows every
// answer with where it stands, the letter pool, words for the active clue,
// the autofill (run off the interface thread) with its undo, the health check
// and definition ideas for the clue being defined. The autofill itself, the
// search and what it made, is the FillSession's: the panel shows it.
class TConstructionAssistant : public QFrame {
    Q_OBJECT
public:
    explicit TConstructionAssistant(QWidget* parent = nullptr);
    ~TConstructionAssistant() override;

    QToolButton* CloseBtn;
    QLabel* PackageNote;
    QListWidget* AnswerList;
    QLabel* AnswerLegend;
    QLabel* PoolLabel;
    QLabel* ClueLabel;
    QListWidget* SuggestionList;
    QPushButton* NeverUseBtn;
    QPushButton* AutofillBtn;
    QPushButton* AnotherFillBtn;
    QPushButton* UndoAutofillBtn;
    QPushButton* CancelBtn;
    QProgressBar* SearchProgress;
    QLabel* AutofillNote;
    QListWidget* HealthList;
    QListWidget* DefinitionList;
    QLabel* DefinitionNote;
    QPushButton* DraftDefinitionsBtn;
    QPushButton* UndoDefinitionsBtn;

    // Gives the cells, in order, to the active clue as grid clicks do.
    std::function<void(const std::vector<CellPos>&)> handCellsToClue;
    // The record was changed here in some other way: the main window shows it.
    std::function<void()> recordChanged;
    // The panel was closed by its own button.
    std::function<void()> closed;

    // Where the refused words are kept (beside the settings file).
    void setRefusedFile(const QString& path);
    RefusedWords& refusedWords() { return refused_; }

    // Reads the word list and the glosses the first time, then shows the puzzle.
    void FormShow();
    // The record, the mode or the active clue may have changed: a search
    // whose puzzle is no longer the one in memory is stopped.
    void Follow();
    // Another puzzle (or the saved one again) is in memory: what was said and
    // done about the previous one goes.
    void PuzzleLoaded();
    // The clue the clue writer shows, 0 when it is closed.
    void FollowWriterClue(int clue);

    // A search runs; stopping it throws its result away.
    bool searching() const { return session_->searching(); }
    void CancelAutofill(const QString& note);
    // Blocks until every search started here has ended and its result has
    // been dealt with (tests, and the way out).
    void waitForSearch();

    void SuggestionListClick(QListWidgetItem* item);
    void AutofillBtnClick();
    void AnotherFillBtnClick();
    void UndoAutofillBtnClick();
    void CancelBtnClick();
    // Refuses the word last picked in the suggestions or the answers.
    void NeverUseBtnClick();
    // "Never use this word" for the word of a suggestion or an answer.
    void NeverUse(const QString& word);
    void DefinitionListClick(QListWidgetItem* item);

    // Writes a drafted definition for every complete answer that has none,
    // never touching one the constructor wrote; gives how many it wrote.
    // One undo takes them all back.
    int DraftDefinitionsBtnClick();
    void UndoDefinitionsBtnClick();
    bool canUndoDefinitions() const;

    // The whole chain over the puzzle under construction: the autofill (to
    // its end, the optimising search too where there is one), the drafted
    // definitions, then what the health check says. Each step shows here
    // and each has its undo.
    void MakePuzzle();
    bool makingPuzzle() const { return makeChain_; }

private:
    void finishMakePuzzle(const QString& fillNote, bool filled);
    void showDefinitionButtons();
    void startSearch(FillSession::Kind kind);
    void searchStarting(FillSession::Kind kind);
    void searchEnded(const QString& note, bool recordChanged);
    void showSearching(bool on);
    void showProgress();
    void showAnswers();
    void showPool();
    void showSuggestions();
    void showHealth();
    void showDefinitions();
    void showFillButtons();
    void contextMenuOn(QListWidget* list, const QPoint& pos);
    QString pickedWord() const;
    void showNeverUse();
    bool constructing() const;
    void refresh();

    QScrollArea* scroll_ = nullptr;
    AssistantArrangement* arrangement_ = nullptr;
    QByteArray shown_;    // what the panel last showed, to skip refreshes that change nothing
    std::string prefix_;  // the active clue's answer when the suggestions were made
    int writerClue_ = 0;
    QListWidget* picked_ = nullptr;  // the list whose current item "Never use this word" takes

    FillSession* session_ = nullptr;
    QTimer progressTimer_;

    RefusedWords refused_;
    QFileSystemWatcher* watcher_ = nullptr;

    // The definitions the last drafting wrote, to take back, and the puzzle it wrote them in.
    std::vector<std::pair<int, QString>> drafted_;
    QString draftedFile_;
    bool makeChain_ = false;
    // Make Puzzle's definitions for the fill the running search shows.
    void draftWhileSearching();
    int chainDrafted_ = 0;  // definitions Make Puzzle drafted for the fill in place
};
