// Writes a puzzle built from a quotation to the path given, the way the
// new-puzzle dialog builds one, with a fixed draw so the file is always the same.
#include "grid/PuzzleBuilder.h"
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
    const QStringList quotation{
        QStringLiteral("The best puzzles are made of plain words put in a surprising order,"),
        QStringLiteral("and the pleasure of solving one lies in the moment the order shows itself."),
    };
    SeededRandom random(20240601u);
    if (buildPuzzle(puzzle, quotation, QStringLiteral("PLAINWORDS"), random) != BuildOutcome::Built) {
        std::fprintf(stderr, "the quotation did not build\n");
        return 1;
    }
    try {
        CreatePuzzleFile(QString::fromLocal8Bit(argv[1]));
    } catch (const AppError& e) {
        std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
