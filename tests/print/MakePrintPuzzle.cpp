// Writes the 31-clue printing puzzle to the path given, for the end-to-end
// print test and the print benchmark.
#include "PrintFixture.h"
#include "platform/FileError.h"
#include "puzzle/PuzzleFile.h"
#include "puzzle/SharedState.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PUZZLE-FILE\n", argv[0]);
        return 2;
    }
    puzzle = quotationPuzzle();
    try {
        CreatePuzzleFile(QString::fromLocal8Bit(argv[1]));
    } catch (const AppError& e) {
        std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
