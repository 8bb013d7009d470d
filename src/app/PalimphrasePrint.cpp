// The Print command of the main window.
#include "Palimphrase.h"
#include "Windows.h"
#include "platform/Panel.h"
#include "platform/IniFile.h"
#include "platform/Printer.h"
#include "print/PrintJob.h"
#include "print/PrintOptions.h"
#include "print/PrintPuzzle.h"
#include "puzzle/SettingsKeys.h"
#include "puzzle/SharedState.h"

#include <QFileInfo>

namespace {

// Called on the open puzzle's path to give a print title when the settings hold none.
QString fileNameOnly(const QString& path)
{
    // Without a slash lastIndexOf gives -1, so mid(0) returns the whole text. In "dir/a.x" the
    // slash is at 3, so the name is read from 4.
    return path.mid(path.lastIndexOf('/') + 1);
}

} // namespace

// Settings fill the dialog first; Cancel then leaves by the early return, before any setting is
// written or any page is printed.
void TPalimphrase::Print1Click()
{
    TPrintPuzzle& dlg = *PrintPuzzle;
    dlg.createControls();
    Printer& prn = printer();
    // The title typed last for this puzzle, else its file name.
    QString title = settings->readString(SettingsKeys::PalimpxWin, SettingsKeys::PrintTitle,
                                         fileNameOnly(OpenPuzzleDlg.fileName()));
    // Without the .PLX a file name brings.
    title = defaultPrintTitle(title);
    // The styles stored as the default are ticked again.
    dlg.printOptions = std::int16_t(settings->readInteger(SettingsKeys::PalimpxWin, SettingsKeys::PrintOptions,
                                                          kDefaultPrintOptions));
    // Setting the title this way is no edit of it.
    dlg.setTitle(title);
    // Show which printer the pages go to.
    dlg.PrintSel->setText(QStringLiteral("To:  ") + prn.printers().value(prn.printerIndex()));
    // Cancel prints nothing and stores nothing.
    if (dlg.ShowModal() != ModalResult::Ok)
        return;
    // The ticks are read once after OK, so the saved defaults, the search for existing files and
    // the printing all use the same choice.
    const PrintChoice choice = dlg.ticked();
    // The ticked styles become the default only when the user asks.
    if (dlg.DefCheck->isChecked()) {
        // The ticks become the new defaults only when DefCheck is on. This printing follows them
        // either way, since it works from choice.
        dlg.printOptions = encodePrintOptions(choice);
        settings->writeInteger(SettingsKeys::PalimpxWin, SettingsKeys::PrintOptions, dlg.printOptions);
    }
    // The job carries the title; PDF files are named after it, in the puzzle's folder.
    PrintJob job;
    // Taken from the edit field and not from title, because the user may have changed it while the
    // dialog was open.
    job.printTitle = dlg.PuzzTitle->text();
    // The printer gets the title and the open puzzle's folder before existingPdfFiles asks it
    // about files already there.
    prn.prepareOutput(job.printTitle, QFileInfo(OpenPuzzleDlg.fileName()).absolutePath());
    // PDF files of the same name are never replaced without asking.
    const bool replaceRefused = !existingPdfFiles(prn, choice).isEmpty()
        && modalSeam().messageBox(QStringLiteral("Replace the existing PDF files?"),
                                  QStringLiteral("PDF files already exist"), MsgIcon::Question, MsgButtons::YesNo)
               != ModalResult::Yes;
    // Print the ticked styles, unless the user would not replace the PDF files.
    if (!replaceRefused)
        PrintStyles(prn, job, choice);
    // A title the user typed is remembered for this puzzle.
    if (dlg.PuzzTitle->isModified()) {
        // An edited title is saved even when replacing the files was refused. Clearing the flag
        // keeps an unchanged title from being written again.
        settings->writeString(SettingsKeys::PalimpxWin, SettingsKeys::PrintTitle, dlg.PuzzTitle->text());
        dlg.PuzzTitle->setModified(false);
    }
    // Where the PDF printer put the pages is not otherwise visible. The files
    // are named after the title, so their folder is what the user needs.
    const QStringList files = prn.writtenFiles();
    // An empty list means there is no folder to report, and files.first() needs at least one
    // entry.
    if (!files.isEmpty()) {
        const QString folder = QFileInfo(files.first()).absolutePath();
        ApplicationHint(QStringLiteral("PDF files written to\n")
                        + ExtraPanel->fontMetrics().elidedText(folder, Qt::ElideMiddle, ExtraPanel->width() - 8));
    }
}
