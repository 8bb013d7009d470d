// Edit Quotation: the puzzle built again from a corrected text, the work kept.
#include "Palimphrase.h"
#include "aids/QuotationEdit.h"
#include "app/Windows.h"
#include "grid/AcrosticStrips.h"
#include "grid/EnterQuote.h"
#include "platform/ModalSeam.h"
#include "puzzle/SharedState.h"

#include <cstring>

void TPalimphrase::EditQuotation1Click()
{
    if (PuzzleMode != EditingGrid && PuzzleMode != EditingAcrostic)
        return;
    const PuzzleRecord old = puzzle;
    const int clue = activeClue;
    QStringList notKept;
    EnterQuote->editNext(quotationText(old), acrosticText(old),
                         [&](PuzzleRecord& rec, const QStringList& lines, const QString& acrostic) {
                             return rebuildPuzzle(old, rec, lines, acrostic, notKept);
                         });
    const ModalResult result = EnterQuote->ShowModal();
    EnterQuote->endEdit();
    if (result != ModalResult::Ok)
        return;
    if (std::memcmp(&old, &puzzle, sizeof puzzle) != 0)
        puzzleModified = true;
    // The grid may have another size and the acrostic other clues: laid out afresh.
    ApplyConstructLayout(PuzzleMode);
    // The clue being made stays the active one, as a click on its strip cell would make it.
    if (PuzzleMode == EditingAcrostic && clue != 0 && clue <= clueCountOf(puzzle)) {
        InputViews v = inputViews();
        selectClueForAnswer(v, clue - 1);
        showDrawing();
    }
    if (!notKept.isEmpty())
        modalSeam().messageBox(QStringLiteral("Not everything could be kept:\n\n") + notKept.join(QLatin1Char('\n')),
                               QStringLiteral("Edit Quotation"), MsgIcon::Information, MsgButtons::Ok);
}
