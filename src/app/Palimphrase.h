#pragma once
#include "clues/Dictionary.h"
#include "grid/InputViews.h"
#include "platform/LazyControl.h"
#include "platform/OpenDialog.h"
#include "puzzle/PuzzleDocument.h"

#include <QAction>
#include <QButtonGroup>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QToolButton>
#include <optional>

class KeyPreview;
class PaintBox;
class QKeyEvent;
class QTimer;
class AidsController;
class SolvingKit;
class AssistController;
class TQuotationChooser;
class Panel;
class Timer;

// The main window: the grid, the two acrostic strips, the tool panel with the
// clue list, and the menu.
class TPalimphrase : public QMainWindow {
    Q_OBJECT
public:
    explicit TPalimphrase(QWidget* parent = nullptr);
    ~TPalimphrase() override;

    // Controls.
    QWidget* Client;
    PaintBox* GridImage;
    Panel* LaunchLogo;
    QLabel* LogoBMP;
    QLabel* LogLbl2;
    Panel* AcrosticPanel;
    PaintBox* AcrosticInputBox;
    Panel* AcrosticPanel2;
    PaintBox* AcrosticInputBox2;
    Panel* ToolPanel;
    QToolButton* AcrosticBtn;
    QToolButton* GridBtn;
    QToolButton* SpillBtn;
    QToolButton* AutoclueBtn;
    QToolButton* CheatBtn;
    QToolButton* UpdateBtn;
    QButtonGroup* EditGroup;
    // Made when first used: a start that opens a puzzle to construct never shows it.
    LazyControl<TPalimphrase, QListWidget> ClueList{this, &TPalimphrase::makeClueList};
    Panel* ExtraPanel;
    Panel* BylinePanel;
    Panel* InfoBox;
    OpenDialog OpenPuzzleDlg;
    Timer* Timer1;

    // Menu.
    QMenu* Puzzle1;
    QAction* Solve1;
    QMenu* Construct1;
    QAction* New1;
    QAction* NewFromQuotation1;
    QAction* Open1;
    QAction* EditQuotation1;
    QAction* Import1;
    QAction* DraftDefinitions1;
    QAction* UndoDefinitions1;
    QAction* MakePuzzle1;
    QAction* Save1;
    QAction* Print1;
    QAction* Export1;
    QAction* PrinterSetup1;
    QAction* Exit1;
    QMenu* Options1;
    QAction* Dictionary1;
    QAction* ScorePuzzle1;
    QAction* ReverttoSaved1;
    QAction* Preferences1;
    QAction* ConstructionAssistant1;
    QMenu* Help1;
    QAction* Contents1;
    QAction* About1;

    // Start-up.
    void FormCreate();
    void ApplicationHint(const QString& hint);

    // File commands and modes.
    void Solve1Click();
    void Open1Click();
    void New1Click();
    // A quotation of the collection chosen, then New with it and its acrostics.
    void NewFromQuotation1Click();
    // The new-puzzle dialog over the current quotation; the answers are kept.
    void EditQuotation1Click();
    void Save1Click();
    void ReverttoSaved1Click();
    void PrinterSetup1Click();
    void Exit1Click();
    void About1Click();

    // Options and help.
    void Preferences1Click();
    void Dictionary1Click();
    void OnHelpClick();
    // Returns true when the window may close.
    bool FormClose();
    void ConfirmSave();
    void ApplySolveLayout();
    void ApplyConstructLayout(int mode);
    void ReenableControls();
    void FillClueList();
    void Timer1Timer();

    // Grid display.
    void GridImagePaint();
    // Start-up work that the first paint does not need (the window icon) is
    // done once the grid is first on screen.
    void WatchFirstPaint();
    void AfterFirstPaint();
    void HighlightRun(int col, int row, const QColor& fillColour);
    void ClearCursor();

    // The acrostic strip and the answer strip.
    void AcrosticInputBoxPaint();
    void AcrosticInputBox2Paint();

    // Clue definitions and scoring.
    void AutoclueBtnClick();
    void ScorePuzzle1Click();
    void ShowMistakes();
    // False when the puzzle went away during the celebration.
    bool Celebrate();
    void ClearSolution();
    void DeletePuzzle();
    // Printing.
    void Print1Click();
    // Exchange with other programs.
    void Export1Click();
    void Import1Click();
    // Acrostic strips.
    void AcrosticInputBoxMouseDown(int X);
    void AcrosticInputBox2MouseDown(int X);

    // Grid and keyboard input; FormKeyPress sees every key first (key preview).
    void GridImageMouseDown(int X, int Y);
    void FormKeyPress(int Key);

    // Clue answer window.
    void OpenClueAnswer(int j);
    void RefreshClueLine(int j);
    void ClueListClick();

    // Tool buttons.
    void UpdateBtnClick();
    void AcrosticBtnClick();
    void GridBtnClick();
    void SpillBtnClick();
    void CheatBtnMouseDown();
    void CheatBtnMouseUp();

    // The puzzle in memory as the parts that follow it see it: the handlers
    // say here what they changed, and the aids and the assistant follow.
    PuzzleDocument Document;
    // The solving and editing aids: their menu items, history, timer and keys.
    AidsController* Aids = nullptr;
    // The modern solver's kit beside them: its items, marks, pause and pencil.
    SolvingKit* Kit = nullptr;

    // The construction assistant: its panel is made when first opened.
    AssistController* Assist = nullptr;
    void ConstructionAssistant1Click();
    void PlaceConstructionAssistant();
    // Drafted definitions for the complete answers that have none, and their undo.
    void DraftDefinitions1Click();
    void UndoDefinitions1Click();
    // The puzzle under construction made whole: autofill, drafted
    // definitions, the health check, each shown in the assistant.
    void MakePuzzle1Click();
    // New from a Quotation's dialog, made when first used; a child of the window.
    TQuotationChooser* QuotationChooser = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void createControls();
    QListWidget* makeClueList();
    void createMenu();
    QToolButton* makeToolButton(const QString& name, const QString& caption, const QString& hint);
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption, const QString& hint,
                     const QKeySequence& shortcut, void (TPalimphrase::*handler)());
    void setHint(QObject* control, const QString& hint);
    void showLaunchLogo();

    // The opening steps shared by Solve, Open and New; false when they stop.
    bool ChoosePuzzleFile(const QString& title, const QString& fileName, bool mustExist);
    void RestoreDialogFileName();
    // The last of New, also of Import: writes the record just made to
    // path and shows it in mode; a file that cannot be created brings back the
    // previous puzzle, so that memory, screen and disk still agree.
    void CreateNewPuzzle(const QString& path, const PuzzleRecord& previous, const QString& previousFile, int mode);
    bool LoadChosenPuzzle();
    void SetCaptionAndActivePlx();
    void WritePrintTitle();
    void PlaceStrip();
    void RepaintAfterReload();

    // Faults met by the file commands and the first paint.
    void FirstPaintReadFailed(const QString& text);
    bool RefusedFileName(const QString& path);
    void WriteLayoutSetting(const QString& section, const QString& key, const QString& value);
    void ReportLayoutSettingsError();
    std::optional<QString> layoutSettingsError_;
    // The paint boxes as the grid input draws on them, and showing what it drew.
    InputViews inputViews();
    void showDrawing();
    void connectInput();
    void connectToolButtons();
    KeyPreview* keyPreview_ = nullptr;
    void createAids();
    void createAssistant();

    QString currentHint_;
    DictionaryLaunch dictionaryLaunch_;
};
