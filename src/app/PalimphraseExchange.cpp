// Export and Import: the puzzle to and from the formats other programs read.
#include "Palimphrase.h"
#include "exchange/ExchangeCommand.h"
#include "exchange/IpuzImport.h"
#include "platform/FileError.h"
#include "platform/ModalSeam.h"
#include "puzzle/Byline.h"
#include "puzzle/PuzzleFile.h"
#include "puzzle/SharedState.h"
#include "puzzle/ShowWarning.h"

#include <QFileInfo>

namespace {

bool mayWrite(const QString& path, const QString& caption)
{
    return !QFileInfo::exists(path)
           || modalSeam().messageBox(QStringLiteral("Do you want to overwrite?"), caption, MsgIcon::Question,
                                     MsgButtons::YesNo)
                  == ModalResult::Yes;
}

} // namespace

void TPalimphrase::Export1Click()
{
    // Before its first paint a puzzle named on the command line is not yet
    // back in the record.
    if (PuzzleMode == NoPuzzle || PuzzleMode == PendingOpen)
        return;
    // The type goes with the name: .ipuz, .txt or .html.
    OpenDialog dialog;
    dialog.title = QStringLiteral("Export puzzle");
    dialog.filter = QStringLiteral("ipuz, text or web page(*.ipuz;*.txt;*.html)|*.ipuz;*.txt;*.html");
    dialog.defaultExt = QStringLiteral("ipuz");
    dialog.acceptLabel = QStringLiteral("Save");
    dialog.hideReadOnly = true;
    const QFileInfo current(puzzleFile);
    dialog.setFileName(current.absolutePath() + QLatin1Char('/') + current.completeBaseName() + QStringLiteral(".ipuz"));
    if (!dialog.Execute())
        return;
    const QString path = dialog.fileName();
    if (!exportKindFor(path)) {
        ShowWarning(QStringLiteral("A puzzle is exported to a file ending in .ipuz, .txt or .html."));
        return;
    }
    if (!mayWrite(path, QStringLiteral("File already exists")))
        return;
    const QString error = exportToFile(path, puzzle, infoFor(puzzleFile));
    if (!error.isEmpty())
        ShowWarning(error);
}

void TPalimphrase::Import1Click()
{
    OpenDialog source;
    source.title = QStringLiteral("Import ipuz acrostic");
    source.filter = QStringLiteral("ipuz acrostic(*.ipuz)|*.ipuz");
    source.defaultExt = QStringLiteral("ipuz");
    source.hideReadOnly = true;
    source.fileMustExist = true;
    source.setFileName(QStringLiteral("*.ipuz"));
    if (!source.Execute())
        return;
    // Nothing is asked or written for a file that cannot become a puzzle.
    const ImportResult result = importIpuzFile(source.fileName());
    if (!result.ok) {
        ShowWarning(result.error);
        return;
    }
    // Then the new puzzle's name, as New asks for it, from the puzzle's title.
    if (!ChoosePuzzleFile(QStringLiteral("Construct new puzzle"), proposedPuzzleName(result.title, source.fileName()),
                          false))
        return;
    const QString path = OpenPuzzleDlg.fileName();
    if (!mayWrite(path, QStringLiteral("Puzzle already exists"))) {
        RestoreDialogFileName();
        return;
    }
    // The new puzzle takes the place of the one a search may be filling;
    // a fill made while the dialogs were up is offered for saving.
    Document.announceAboutToChange();
    ConfirmSave();
    const PuzzleRecord previous = puzzle;
    const QString previousFile = puzzleFile;
    puzzle = result.record;
    CreateNewPuzzle(path, previous, previousFile, EditingAcrostic);
    QStringList warnings = result.warnings;
    // The author goes where the byline panel looks it up once the puzzle is solved.
    if (!result.author.isEmpty())
        if (const QString bylineError = RecordByline(path, result.author); !bylineError.isEmpty())
            warnings << bylineError;
    if (!warnings.isEmpty())
        modalSeam().messageBox(warnings.join(QStringLiteral("\n\n")), QStringLiteral("Puzzle imported"),
                               MsgIcon::Information, MsgButtons::Ok);
}
