// The puzzle modes and the file commands of the main window.
#include "Palimphrase.h"
#include "Windows.h"
#include "aids/AidsController.h"
#include "assist/QuotationChooser.h"
#include "clues/SoundTable.h"
#include "grid/EnterQuote.h"
#include "platform/FileError.h"
#include "platform/HelpViewer.h"
#include "platform/IniFile.h"
#include "platform/ModalSeam.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/Printer.h"
#include "platform/Program.h"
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

// Moves the main window between its puzzle modes and carries out the commands that choose, load,
// create, save, revert and close a puzzle. A command that takes up another puzzle stops the
// autofill, goes through ChoosePuzzleFile, fills the shared record, and ends in the solve or the
// construct layout. The record, its file name, PuzzleMode and the name held by OpenPuzzleDlg are
// shared state that must agree, so the failure paths put back what a step had replaced. The
// layouts read the dialog's name, not puzzleFile.
const QString kHelpFile = QStringLiteral("Plxwdemo.hlp");

// How a proposed acrostic fills, as the new-puzzle dialog's list says it.
QString proposalFill(FillVerdict verdict, bool judged)
{
    if (!judged)
        return QStringLiteral("not judged");
    switch (verdict) {
    case FillVerdict::Common: return QStringLiteral("common words");
    case FillVerdict::Rare: return QStringLiteral("rare words");
    case FillVerdict::NoFill: break;
    }
    return QStringLiteral("no fill");
}

ModalResult askSaveChanges(MsgButtons buttons)
{
    PlaySavePromptSound();
    return modalSeam().messageBox(QStringLiteral("Save current changes?"), QStringLiteral("Puzzle has changed"),
                                  MsgIcon::Question, buttons);
}

QString fileNamePart(const QString& path)
{
    // Without a slash lastIndexOf gives -1, so mid(0) returns the whole path.
    return path.mid(path.lastIndexOf('/') + 1);
}

// The height of a list of whole lines within the given bound, frame included,
// as a list box of integral height sizes itself.
int wholeLinesHeight(int bound, int lineHeight, int frame)
{
    // With a bound of 100, a line height of 16 and a frame of 1, 98 / 16 gives 6 lines and a
    // height of 98. A bound smaller than the frame gives 0 lines, not a negative height.
    const int lines = std::max(0, (bound - 2 * frame) / lineHeight);
    return lines * lineHeight + 2 * frame;
}

} // namespace

void TPalimphrase::ConfirmSave()
{
    if (!puzzleModified)
        return;
    // A solver's letters are written without a question; only a constructor is asked.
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

// Returns true only when the dialog holds an accepted name; nothing has been read yet. Each
// refusal puts the dialog's name back, because the caption, the ActivePlx setting and the byline
// are all taken from it later. Unsaved work is dealt with before the dialog opens, while the old
// record is still in memory.
bool TPalimphrase::ChoosePuzzleFile(const QString& title, const QString& fileName, bool mustExist)
{
    // Offer to save the puzzle being left before choosing another.
    ConfirmSave();
    // Solve and Open pick an existing file; New may name a fresh one.
    OpenPuzzleDlg.title = title;
    OpenPuzzleDlg.setFileName(fileName);
    OpenPuzzleDlg.hideReadOnly = true;
    OpenPuzzleDlg.fileMustExist = mustExist;
    // Cancelled: the dialog names the current puzzle again.
    if (!OpenPuzzleDlg.Execute()) {
        RestoreDialogFileName();
        return false;
    }
    // Only a .plx name is a puzzle: anything else loads nothing.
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

// Returns true with the chosen puzzle in the record. After a failed read it warns, then recovers
// by mode: a Deleted puzzle comes back from the copy, a loaded one is read again from its own
// file, and with NoPuzzle the record is emptied.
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
            // Passes on the error of the second read, so the caller never reaches its layout step.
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
    if (!ChoosePuzzleFile(QStringLiteral("Solve puzzle"), QStringLiteral("*.plx"), true))
        return;
    // Only now is the puzzle leaving: a search ran on while the dialog was
    // up, and a fill it made meanwhile is offered for saving too.
    Document.announceAboutToChange();
    ConfirmSave();
    if (!LoadChosenPuzzle())
        return;
    ApplySolveLayout();
}

void TPalimphrase::Open1Click()
{
    if (!ChoosePuzzleFile(QStringLiteral("Construct open puzzle"), QStringLiteral("*.plx"), true))
        return;
    // Only now is the puzzle leaving: a search ran on while the dialog was
    // up, and a fill it made meanwhile is offered for saving too.
    Document.announceAboutToChange();
    ConfirmSave();
    if (!LoadChosenPuzzle())
        return;
    if (PuzzleMode == Deleted)
        ReenableControls();
    PuzzleMode = EditingAcrostic;
    ApplyConstructLayout(EditingAcrostic);
}

void TPalimphrase::New1Click()
{
    if (!ChoosePuzzleFile(QStringLiteral("Construct new puzzle"), QStringLiteral("untitled.plx"), false))
        return;
    const QString path = OpenPuzzleDlg.fileName();
    // An existing file is overwritten only on the user's yes.
    if (QFileInfo::exists(path)
        && modalSeam().messageBox(QStringLiteral("Do you want to overwrite?"), QStringLiteral("Puzzle already exists"),
                                  MsgIcon::Question, MsgButtons::YesNo)
               != ModalResult::Yes) {
        RestoreDialogFileName();
        return;
    }
    // The quotation dialog builds the new puzzle in the record: the puzzle
    // leaves here, and a fill made while the file dialog was up is offered
    // for saving. The old one is kept to put back should the new file not
    // be written.
    Document.announceAboutToChange();
    ConfirmSave();
    const PuzzleRecord previous = puzzle;
    const QString previousFile = puzzleFile;
    if (EnterQuote->ShowModal() != ModalResult::Ok) {
        RestoreDialogFileName();
        if (PuzzleMode == NoPuzzle)
            showLaunchLogo();
        return;
    }
    // Write the new puzzle and start constructing at its grid.
    CreateNewPuzzle(path, previous, previousFile, EditingGrid);
}

void TPalimphrase::NewFromQuotation1Click()
{
    if (!QuotationChooser) {
        QuotationChooser = new TQuotationChooser(this);
        // Make Puzzle beside New: the same New, then the whole chain on it.
        QuotationChooser->addActionButton(QStringLiteral("MakePuzzleBtn"), QStringLiteral("&Make Puzzle"));
    }
    QuotationChooser->setSources(findProgramFile(QStringLiteral("quotations.txt")),
                                 settings ? ownQuotationsPath(settings->path()) : QString());
    const ModalResult chosen = QuotationChooser->ShowModal();
    QuotationChooser->stopJudging();
    if (chosen != ModalResult::Ok)
        return;
    // New as always, its dialog holding the quotation and the proposals.
    QList<TEnterQuote::Offered> offered;
    for (const AcrosticProposal& p : QuotationChooser->chosenProposals()) {
        const QString fill = proposalFill(p.verdict, !QuotationChooser->wordsMissing());
        offered.push_back({p.acrostic, QStringLiteral("%1 letters, %2").arg(p.averageLength, 0, 'f', 1).arg(fill)});
    }
    EnterQuote->offerNext(QuotationChooser->chosen().text, offered);
    // Whether New built a puzzle: it says so by the document's loaded signal,
    // and a New cancelled in its own dialogs leaves nothing to make.
    bool built = false;
    const QMetaObject::Connection watch = connect(&Document, &PuzzleDocument::loaded, this, [&built] { built = true; });
    try {
        New1Click();
    } catch (...) {
        disconnect(watch);
        EnterQuote->endOffer();
        throw;
    }
    disconnect(watch);
    EnterQuote->endOffer();
    // Make Puzzle goes on from the new puzzle to its fill and definitions.
    if (built && QuotationChooser->chosenAction() == QStringLiteral("MakePuzzleBtn") && MakePuzzle1->isEnabled())
        MakePuzzle1Click();
}

// The last step of both New and Import: the caller has already put the new record in place and
// passes the old one along. If the file cannot be created, the old record and name return and the
// error goes on, with PuzzleMode and the layout untouched.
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
    // Goes through WriteLayoutSetting, so a failed write is kept for the end of the layout instead
    // of breaking it off here.
    WriteLayoutSetting(SettingsKeys::DeskTop, SettingsKeys::ActivePlx, OpenPuzzleDlg.fileName());
}

void TPalimphrase::WritePrintTitle()
{
    WriteLayoutSetting(SettingsKeys::PalimpxWin, SettingsKeys::PrintTitle, fileNamePart(OpenPuzzleDlg.fileName()));
}

void TPalimphrase::PlaceStrip()
{
    // Centres the strip: with a panel 800 wide, 20 clues and a cell size of 24, stripLeft is (800
    // - 480) / 2 = 160. With no clues it keeps its former value.
    const int clues = clueCountOf(puzzle);
    if (clues > 0)
        stripLeft = std::int16_t((AcrosticPanel->width() - clues * cellSize) / 2);
}

void TPalimphrase::ApplySolveLayout()
{
    const SystemMetrics& sm = systemMetrics();
    layoutSettingsError_.reset();
    // The logo shows only while no puzzle is loaded.
    LaunchLogo->hide();
    // The caption and the remembered puzzle name the file just loaded.
    SetCaptionAndActivePlx();
    // A puzzle deleted after solving left the solving controls disabled.
    if (PuzzleMode == Deleted)
        ReenableControls();
    // Solving starts with no cursor and no clue chosen.
    PuzzleMode = Solving;
    cursorCol = cursorRow = activeClue = 0;
    Document.announceSolvingStarted();
    // The puzzle commands, scoring too, now have a puzzle to act on.
    for (QAction* a : {Save1, Print1, ScorePuzzle1, ReverttoSaved1, Export1})
        a->setEnabled(true);
    // The construction strip and buttons have no use while solving.
    for (QWidget* w : std::initializer_list<QWidget*>{AcrosticPanel2, AcrosticBtn, GridBtn, SpillBtn, AutoclueBtn})
        w->hide();
    // Printing titles the puzzle with its file name.
    WritePrintTitle();
    // The tool panel fills the screen below the strip.
    const int belowStrip = AcrosticPanel->y() + AcrosticPanel->height();
    ToolPanel->setGeometry(3, belowStrip + 3, GridImage->width(), sm.cyFullScreen - sm.cyMenu - belowStrip - 7);
    // n x h is the most the list takes; it shows whole clue lines only
    // and ends above ExtraPanel and BylinePanel, placed below.
    const int h = QFontMetrics(ClueList->font()).height();
    const int lines = (ToolPanel->height() - 43) / h;
    const int bound = std::min(lines * h, ToolPanel->height() - 41 - 8);
    ClueList->setGeometry(8, 8, ToolPanel->width() - 16,
                          wholeLinesHeight(bound, kClueLineHeight, ClueList->frameWidth()));
    // Show the new puzzle's grid.
    GridImage->repaintBox();
    // Centre the strip over its clues.
    PlaceStrip();
    // Show the strip with the solver's first letters.
    AcrosticPanel->show();
    AcrosticInputBox->repaintBox();
    // ExtraPanel and BylinePanel share the panel's foot, the byline
    // overlapping ExtraPanel by 3 pixels.
    ExtraPanel->setGeometry(8, ToolPanel->height() - 41, 190, 32);
    BylinePanel->setGeometry(ExtraPanel->width() + 5, ExtraPanel->y(), 190, 32);
    // The clue list shows every clue with the letters typed so far.
    ToolPanel->show();
    ClueList->show();
    FillClueList();
    // The puzzle's byline, in navy.
    BylinePanel->setFontColor(QColor(0, 0, 128));
    BylinePanel->setCaption(LookUpByline(OpenPuzzleDlg.fileName()));
    // Cheat and Update sit at the right end of the byline's row.
    CheatBtn->setGeometry(ToolPanel->width() - 108, BylinePanel->y(), 100, 32);
    UpdateBtn->setGeometry(CheatBtn->x() - 105, CheatBtn->y(), 100, 32);
    // Show the solving controls; the keys go to the strip first.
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
    // The logo shows only while no puzzle is loaded.
    LaunchLogo->hide();
    // The caption and the remembered puzzle name the file just loaded.
    SetCaptionAndActivePlx();
    // Constructing starts with no cursor and no clue chosen.
    cursorCol = cursorRow = activeClue = 0;
    // The pressed button says whether clicks edit letters or answers.
    (mode == EditingGrid ? GridBtn : AcrosticBtn)->setChecked(true);
    // Scoring belongs to solving only.
    for (QAction* a : {Save1, Print1, ReverttoSaved1, Export1})
        a->setEnabled(true);
    ScorePuzzle1->setEnabled(false);
    // The solving controls have no use while constructing.
    for (QWidget* w : std::initializer_list<QWidget*>{BylinePanel, CheatBtn, UpdateBtn})
        w->hide();
    ClueList.hide();
    // Printing titles the puzzle with its file name.
    WritePrintTitle();
    // The tool panel fills the screen below the answer strip.
    const int belowStrip2 = AcrosticPanel2->y() + AcrosticPanel2->height();
    ToolPanel->setGeometry(3, belowStrip2 + 3, GridImage->width(), sm.cyFullScreen - sm.cyMenu - belowStrip2 - 7);
    // The mode and tool buttons: two rows at the panel's top right.
    GridBtn->setGeometry(ToolPanel->width() - 109, cellSize, 100, 32);
    AcrosticBtn->setGeometry(GridBtn->x() - 105, GridBtn->y(), 100, 32);
    AutoclueBtn->setGeometry(GridBtn->x(), GridBtn->y() + 37, 100, 32);
    SpillBtn->setGeometry(AcrosticBtn->x(), AutoclueBtn->y(), 100, 32);
    // ExtraPanel at the panel's foot, under the buttons' left column.
    ExtraPanel->setGeometry(SpillBtn->x(), ToolPanel->height() - 41, 205, 32);
    // Show the grid and centre the strip over its clues.
    GridImage->repaintBox();
    PlaceStrip();
    // Show both strips and the construction tools.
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

// Callers run this only when leaving the Deleted mode.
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
    // Cleared only after the write has returned; an error thrown there leaves the changes marked
    // as unsaved.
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
    // Only now is the window sure to close: a search kept running while
    // the question was up.
    Document.announceAboutToChange();
    Aids->StoreSolvingTime();
    helpViewer().quit(kHelpFile);
    settings.reset();
    return true;
}
