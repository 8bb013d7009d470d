#include "TypeAnswer.h"
#include "puzzle/AidSwitches.h"
#include "puzzle/CellChoice.h"
#include "puzzle/Acrostic.h"
#include "grid/AcrosticStrips.h"
#include "puzzle/SharedState.h"

#include <string>

namespace {
constexpr int kBackspace = 8;
}

bool typeAnswerKey(InputViews& v, int key)
{
    if (!aidOn(Aid::TypeAnswers) || PuzzleMode != EditingAcrostic || activeClue == 0)
        return false;
    if (key == kBackspace) {
        // The last letter, also when an earlier one left a hole; slot 1 stays.
        for (int k = kMaxClues; k >= 2; --k)
            if (puzzle.answer(activeClue + 100 * k) != 0) {
                takeBackSlot(v, k);
                break;
            }
        return true;
    }
    if (key >= 'a' && key <= 'z')
        key -= 'a' - 'A';
    if (key < 'A' || key > 'Z')
        return false;
    if (firstFreePosition(puzzle, activeClue) == 0)
        return true;
    const std::vector<CellPos> cells = chooseCells(puzzle, activeClue, std::string(1, char(key)));
    // No free cell holds the letter: nothing, as a click on a taken cell does nothing.
    if (!cells.empty())
        AssignCellToClue(v, cells.front().col, cells.front().row);
    return true;
}
