#pragma once
// The main of the small tools that write one puzzle file for the scripted
// tests and benchmarks: PROGRAM PUZZLE-FILE.
#include "platform/FileError.h"
#include "puzzle/PuzzleFile.h"
#include "puzzle/SharedState.h"

#include <QCoreApplication>
#include <cstdio>
#include <functional>

// build() puts the puzzle in the shared state, or says on stderr why it could
// not and returns false; the file is then written like the program saves it.
inline int writePuzzleMain(int argc, char** argv, const std::function<bool()>& build)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PUZZLE-FILE\n", argv[0]);
        return 2;
    }
    if (!build())
        return 1;
    try {
        CreatePuzzleFile(QString::fromLocal8Bit(argv[1]));
    } catch (const AppError& e) {
        std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
