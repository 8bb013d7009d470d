// Writes a puzzle built from a quotation to the path given, the way the
// new-puzzle dialog builds one, with a fixed draw so the file is always the same.
#include "../support/WritePuzzleMain.h"
#include "puzzle/PuzzleBuilder.h"

int main(int argc, char** argv)
{
    return writePuzzleMain(argc, argv, [] {
        const QStringList quotation{
            QStringLiteral("The best puzzles are made of plain words put in a surprising order,"),
            QStringLiteral("and the pleasure of solving one lies in the moment the order shows itself."),
        };
        SeededRandom random(20240601u);
        if (buildPuzzle(puzzle, quotation, QStringLiteral("PLAINWORDS"), random) != BuildOutcome::Built) {
            std::fprintf(stderr, "the quotation did not build\n");
            return false;
        }
        return true;
    });
}
