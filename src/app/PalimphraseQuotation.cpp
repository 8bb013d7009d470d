// Edit Quotation: the puzzle built again from a corrected text, the work kept.
#include "Palimphrase.h"
#include "aids/QuotationEdit.h"
#include "app/Windows.h"
#include "grid/EnterQuote.h"
#include "platform/ModalSeam.h"
#include "puzzle/SharedState.h"

void TPalimphrase::EditQuotation1Click()
{
    if (PuzzleMode != EditingGrid && PuzzleMode != EditingAcrostic)
        return;
    const PuzzleRecord old = puzzle;
    QStringList notKept;
    EnterQuote->editNext(quotationText(old), acrosticText(old),
                         [&](PuzzleRecord& rec, const QStringList& lines, const QString& acrostic) {
                             return rebuildPuzzle(old, rec, lines, acrostic, notKept);
                         });
    const ModalResult result = EnterQuote->ShowModal();
    EnterQuote->endEdit();
    if (result != ModalResult::Ok)
        return;
    puzzleModified = true;
    // The grid may have another size and the acrostic other clues: laid out afresh.
    ApplyConstructLayout(PuzzleMode);
    if (!notKept.isEmpty())
        modalSeam().messageBox(QStringLiteral("Not everything could be kept:\n\n") + notKept.join(QLatin1Char('\n')),
                               QStringLiteral("Edit Quotation"), MsgIcon::Information, MsgButtons::Ok);
}
