// Writes the 31-clue printing puzzle to the path given, for the end-to-end
// print test and the print benchmark.
#include "../support/WritePuzzleMain.h"
#include "PrintFixture.h"

int main(int argc, char** argv)
{
    return writePuzzleMain(argc, argv, [] {
        puzzle = quotationPuzzle();
        return true;
    });
}
