// The puzzle modes and the file commands of the main window.
#include "Palimphrase.h"
#include "Windows.h"
#include "aids/AidsController.h"
#include "clues/SoundTable.h"
#include "grid/EnterQuote.h"
#include "platform/FileError.h"
#include "platform/HelpViewer.h"
#include "platform/IniFile.h"
#include "platform/ModalSeam.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/Printer.h"
#include "platform/SystemMetrics.h"
#include "platform/Timer.h"
#include "puzzle/Byline.h"
#include "puzzle/ClueList.h"
#include "puzzle/PuzzleFile.h"
#include "puzzle/SettingsKeys.h"
#include "puzzle/SharedState.h"
#include "puzzle/ShowWarning.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <algorithm>

namespace {

const QString kHelpFile = QStringLiteral("Plxwdemo.hlp");

ModalResult askSaveChanges(MsgButtons buttons)
{
    PlaySavePromptSound();
    return modalSeam().messageBox(QStringLiteral("Save current changes?"), QStringLiteral("Puzzle has changed"),
                                  MsgIcon::Question, buttons);
}

QString fileNamePart(const QString& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// The height of a list of whole lines within the given bound, frame included,
// as a list box of integral height sizes itself.
int wholeLinesHeight(int bound, int lineHeight, int frame)
{
    const int lines = std::max(0, (bound - 2 * frame) / lineHeight);
    return lines * lineHeight + 2 * frame;
}

} // namespace

void TPalimphrase::ConfirmSave()
{
    if (!puzzleModified)
        return;
    if (PuzzleMode == Solving)
        WritePuzzleFile();
    else if (askSaveChanges(MsgButtons::YesNo) == ModalResult::Yes)
        WritePuzzleFile();
    puzzleModified = false;
}

void TPalimphrase::RestoreDialogFileName()
{
    // With a puzzle loaded the dialog names its file as this program holds
    // it: another running copy may have put its own puzzle under "ActivePlx".
    if (PuzzleMode != NoPuzzle && !puzzleFile.isEmpty())
        OpenPuzzleDlg.setFileName(puzzleFile);
    else
        OpenPuzzleDlg.setFileName(settings->readString(SettingsKeys::DeskTop, SettingsKeys::ActivePlx, QString()));
}

bool TPalimphrase::ChoosePuzzleFile(const QString& title, const QString& fileName, bool mustExist)
{
    // 1.
    ConfirmSave();
    // 2.
    OpenPuzzleDlg.title = title;
    OpenPuzzleDlg.setFileName(fileName);
    OpenPuzzleDlg.hideReadOnly = true;
    OpenPuzzleDlg.fileMustExist = mustExist;
    // 3.
    if (!OpenPuzzleDlg.Execute()) {
        RestoreDialogFileName();
        return false;
    }
    // 4.
    if (OpenPuzzleDlg.extensionDifferent()) {
        ShowWarning(QStringLiteral("Not a valid PLX puzzle!"));
        RestoreDialogFileName();
        return false;
    }
    if (RefusedFileName(OpenPuzzleDlg.fileName())) {
        RestoreDialogFileName();
        return false;
    }
    return true;
}

bool TPalimphrase::LoadChosenPuzzle()
{
    // The puzzle loaded before, as this program holds it.
    const QString previousFile = puzzleFile;
    const PuzzleRecord previous = puzzle;
    try {
        ReadPuzzleFile(OpenPuzzleDlg.fileName());
        return true;
    } catch (const AppError&) {
    }
    ShowWarning(QStringLiteral("Puzzle invalid or corrupt!"));
    if (PuzzleMode == Deleted) {
        // The removed puzzle's file has another name now: what is on screen
        // stays as it is.
        puzzle = previous;
        puzzleFile = previousFile;
    } else if (PuzzleMode != NoPuzzle) {
        try {
            ReadPuzzleFile(previousFile);
        } catch (const AppError&) {
            // The record stays the one that came from that file, and Save
            // still writes it there.
            puzzle = previous;
            puzzleFile = previousFile;
            RestoreDialogFileName();
            throw;
        }
        // The record is the file's again; the screen follows it.
        RepaintAfterReload();
    } else {
        // Nothing was loaded before: nothing of the bad file stays behind.
        puzzle.clear();
        puzzleFile.clear();
    }
    RestoreDialogFileName();
    return false;
}

void TPalimphrase::RepaintAfterReload()
{
    GridImage->repaintBox();
    if (PuzzleMode == Solving)
        FillClueList();
    // The strips show the record's letters in every mode (the solver's while solving).
    AcrosticInputBox->repaintBox();
    AcrosticInputBox2->repaintBox();
    Document.announceAnswers();
}

void TPalimphrase::Solve1Click()
{
    Document.announceAboutToChange();
    if (!ChoosePuzzleFile(QStringLiteral("Solve puzzle"), QStringLiteral("*.plx"), true))
        return;
    if (!LoadChosenPuzzle())
        return;
    ApplySolveLayout();
}

void TPalimphrase::Open1Click()
{
    Document.announceAboutToChange();
    if (!ChoosePuzzleFile(QStringLiteral("Construct open puzzle"), QStringLiteral("*.plx"), true))
        return;
    if (!LoadChosenPuzzle())
        return;
    if (PuzzleMode == Deleted)
        ReenableControls();
    PuzzleMode = EditingAcrostic;
    ApplyConstructLayout(EditingAcrostic);
}

void TPalimphrase::New1Click()
{
    Document.announceAboutToChange();
    if (!ChoosePuzzleFile(QStringLiteral("Construct new puzzle"), QStringLiteral("untitled.plx"), false))
        return;
    const QString path = OpenPuzzleDlg.fileName();
    // 5.
    if (QFileInfo::exists(path)
        && modalSeam().messageBox(QStringLiteral("Do you want to overwrite?"), QStringLiteral("Puzzle already exists"),
                                  MsgIcon::Question, MsgButtons::YesNo)
               != ModalResult::Yes) {
        RestoreDialogFileName();
        return;
    }
    // 6.
    const PuzzleRecord previous = puzzle;
    const QString previousFile = puzzleFile;
    if (EnterQuote->ShowModal() != ModalResult::Ok) {
        RestoreDialogFileName();
        if (PuzzleMode == NoPuzzle)
            showLaunchLogo();
        return;
    }
    // 7.
    CreateNewPuzzle(path, previous, previousFile, EditingGrid);
}

void TPalimphrase::CreateNewPuzzle(const QString& path, const PuzzleRecord& previous, const QString& previousFile,
                                   int mode)
{
    try {
        CreatePuzzleFile(path);
    } catch (const AppError&) {
        puzzle = previous;
        puzzleFile = previousFile;
        RestoreDialogFileName();
        throw;
    }
    if (PuzzleMode == Deleted)
        ReenableControls();
    PuzzleMode = std::int16_t(mode);
    ApplyConstructLayout(mode);
}

void TPalimphrase::SetCaptionAndActivePlx()
{
    setWindowTitle(QStringLiteral("Palimphrase - ") + fileNamePart(OpenPuzzleDlg.fileName()));
    WriteLayoutSetting(SettingsKeys::DeskTop, SettingsKeys::ActivePlx, OpenPuzzleDlg.fileName());
}

void TPalimphrase::WritePrintTitle()
{
    WriteLayoutSetting(SettingsKeys::PalimpxWin, SettingsKeys::PrintTitle, fileNamePart(OpenPuzzleDlg.fileName()));
}

void TPalimphrase::PlaceStrip()
{
    const int clues = clueCountOf(puzzle);
    if (clues > 0)
        stripLeft = std::int16_t((AcrosticPanel->width() - clues * cellSize) / 2);
}

void TPalimphrase::ApplySolveLayout()
{
    const SystemMetrics& sm = systemMetrics();
    layoutSettingsError_.reset();
    // 1.
    LaunchLogo->hide();
    // 2, 3.
    SetCaptionAndActivePlx();
    // 4.
    if (PuzzleMode == Deleted)
        ReenableControls();
    // 5.
    PuzzleMode = Solving;
    cursorCol = cursorRow = activeClue = 0;
    Document.announceSolvingStarted();
    // 6.
    for (QAction* a : {Save1, Print1, ScorePuzzle1, ReverttoSaved1, Export1})
        a->setEnabled(true);
    // 7.
    for (QWidget* w : std::initializer_list<QWidget*>{AcrosticPanel2, AcrosticBtn, GridBtn, SpillBtn, AutoclueBtn})
        w->hide();
    // 8.
    WritePrintTitle();
    // 9.
    const int belowStrip = AcrosticPanel->y() + AcrosticPanel->height();
    ToolPanel->setGeometry(3, belowStrip + 3, GridImage->width(), sm.cyFullScreen - sm.cyMenu - belowStrip - 7);
    // 10. n x h is the most the list takes; it shows whole clue lines only
    // and ends above ExtraPanel and BylinePanel (step 14 puts them there).
    const int h = QFontMetrics(ClueList->font()).height();
    const int lines = (ToolPanel->height() - 43) / h;
    const int bound = std::min(lines * h, ToolPanel->height() - 41 - 8);
    ClueList->setGeometry(8, 8, ToolPanel->width() - 16,
                          wholeLinesHeight(bound, kClueLineHeight, ClueList->frameWidth()));
    // 11.
    GridImage->repaintBox();
    // 12.
    PlaceStrip();
    // 13.
    AcrosticPanel->show();
    AcrosticInputBox->repaintBox();
    // 14.
    ExtraPanel->setGeometry(8, ToolPanel->height() - 41, 190, 32);
    BylinePanel->setGeometry(ExtraPanel->width() + 5, ExtraPanel->y(), 190, 32);
    // 15.
    ToolPanel->show();
    ClueList->show();
    FillClueList();
    // 16.
    BylinePanel->setFontColor(QColor(0, 0, 128));
    BylinePanel->setCaption(LookUpByline(OpenPuzzleDlg.fileName()));
    // 17.
    CheatBtn->setGeometry(ToolPanel->width() - 108, BylinePanel->y(), 100, 32);
    UpdateBtn->setGeometry(CheatBtn->x() - 105, CheatBtn->y(), 100, 32);
    // 18.
    BylinePanel->show();
    UpdateBtn->show();
    CheatBtn->show();
    AcrosticPanel->setFocus();
    Document.announceLoaded();
    Document.announceMode();
    ReportLayoutSettingsError();
}

void TPalimphrase::ApplyConstructLayout(int mode)
{
    const SystemMetrics& sm = systemMetrics();
    layoutSettingsError_.reset();
    // 1.
    LaunchLogo->hide();
    // 2.
    SetCaptionAndActivePlx();
    // 3.
    cursorCol = cursorRow = activeClue = 0;
    // 4.
    (mode == EditingGrid ? GridBtn : AcrosticBtn)->setChecked(true);
    // 5.
    for (QAction* a : {Save1, Print1, ReverttoSaved1, Export1})
        a->setEnabled(true);
    ScorePuzzle1->setEnabled(false);
    // 6.
    for (QWidget* w : std::initializer_list<QWidget*>{BylinePanel, CheatBtn, UpdateBtn})
        w->hide();
    ClueList.hide();
    // 7.
    WritePrintTitle();
    // 8.
    const int belowStrip2 = AcrosticPanel2->y() + AcrosticPanel2->height();
    ToolPanel->setGeometry(3, belowStrip2 + 3, GridImage->width(), sm.cyFullScreen - sm.cyMenu - belowStrip2 - 7);
    // 9.
    GridBtn->setGeometry(ToolPanel->width() - 109, cellSize, 100, 32);
    AcrosticBtn->setGeometry(GridBtn->x() - 105, GridBtn->y(), 100, 32);
    AutoclueBtn->setGeometry(GridBtn->x(), GridBtn->y() + 37, 100, 32);
    SpillBtn->setGeometry(AcrosticBtn->x(), AutoclueBtn->y(), 100, 32);
    // 10.
    ExtraPanel->setGeometry(SpillBtn->x(), ToolPanel->height() - 41, 205, 32);
    // 11.
    GridImage->repaintBox();
    PlaceStrip();
    // 12.
    AcrosticPanel->show();
    AcrosticInputBox->repaintBox();
    AcrosticPanel2->show();
    AcrosticInputBox2->repaintBox();
    for (QWidget* w : std::initializer_list<QWidget*>{ToolPanel, AcrosticBtn, GridBtn, SpillBtn, AutoclueBtn})
        w->show();
    Document.announceLoaded();
    Document.announceMode();
    ReportLayoutSettingsError();
}

void TPalimphrase::ReenableControls()
{
    for (QWidget* w : std::initializer_list<QWidget*>{CheatBtn, UpdateBtn, AcrosticPanel})
        w->setEnabled(true);
    ClueList.setEnabled(true);
}

void TPalimphrase::FillClueList()
{
    ClueList->clear();
    const int clues = clueCountOf(puzzle);
    for (int k = 1; k <= clues; ++k)
        ClueList->addItem(clueLineText(k - 1));
}

void TPalimphrase::Save1Click()
{
    WritePuzzleFile();
    puzzleModified = false;
    InfoBox->setCaption(QStringLiteral("Puzzle Saved!"));
    InfoBox->show();
    InfoBox->raise();
    Timer1->setInterval(1000);
    responsivePause(*Timer1);
    InfoBox->hide();
}

void TPalimphrase::ReverttoSaved1Click()
{
    Document.announceAboutToChange();
    // A saved file that can no longer be read must not take the work in
    // memory with it: the record stays what the screen shows.
    const PuzzleRecord current = puzzle;
    try {
        ReadPuzzleFile(puzzleFile);
    } catch (const AppError&) {
        puzzle = current;
        throw;
    }
    cursorCol = cursorRow = 0;
    Document.announceLoaded();
    RepaintAfterReload();
    puzzleModified = false;
}

void TPalimphrase::PrinterSetup1Click()
{
    modalSeam().runPrinterSetup(printer());
}

void TPalimphrase::Exit1Click()
{
    close();
}

bool TPalimphrase::FormClose()
{
    Document.announceAboutToChange();
    if (puzzleModified) {
        if (PuzzleMode == Solving) {
            WritePuzzleFile();
        } else {
            const ModalResult answer = askSaveChanges(MsgButtons::YesNoCancel);
            if (answer == ModalResult::Cancel)
                return false;
            if (answer == ModalResult::Yes)
                WritePuzzleFile();
        }
    }
    Aids->StoreSolvingTime();
    helpViewer().quit(kHelpFile);
    settings.reset();
    return true;
}
