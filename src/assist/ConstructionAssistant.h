#pragma once
#include "Autofill.h"
#include "puzzle/PuzzleRecord.h"

#include <QByteArray>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

// The construction assistant: a window beside the main window that follows
// the puzzle in memory and the active clue. It shows the letter pool, words
// for the active clue, the autofill with its undo, the health check and
// definition ideas for the active clue's answer.
class TConstructionAssistant : public QWidget {
    Q_OBJECT
public:
    explicit TConstructionAssistant(QWidget* parent = nullptr);

    QLabel* PackageNote;
    QLabel* PoolLabel;
    QLabel* ClueLabel;
    QListWidget* SuggestionList;
    QPushButton* AutofillBtn;
    QPushButton* UndoAutofillBtn;
    QLabel* AutofillNote;
    QListWidget* HealthList;
    QListWidget* DefinitionList;
    QLabel* DefinitionNote;

    // Gives the cells, in order, to the active clue as grid clicks do.
    std::function<void(const std::vector<CellPos>&)> handCellsToClue;
    // The record was changed here in some other way: the main window shows it.
    std::function<void()> recordChanged;

    // Reads the word list and the glosses the first time, then shows the puzzle.
    void FormShow();
    // The record, the mode or the active clue may have changed.
    void Follow();

    void SuggestionListClick(QListWidgetItem* item);
    void AutofillBtnClick();
    void UndoAutofillBtnClick();
    void DefinitionListClick(QListWidgetItem* item);

protected:
    // Coming back to the window shows what changed meanwhile (a definition
    // written in the clue writer, say).
    void changeEvent(QEvent* e) override;

private:
    void showPool();
    void showSuggestions();
    void showHealth();
    void showDefinitions();
    bool constructing() const;

    QByteArray shown_;  // what the window last showed, to skip refreshes that change nothing
    std::string prefix_;  // the active clue's answer when the suggestions were made
    std::vector<PlacedLetter> lastFill_;
    QString fillFile_;
};
