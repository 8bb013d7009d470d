#include "PuzzleFile.h"
#include "SharedState.h"
#include "platform/BlockFile.h"
#include "platform/FileError.h"

void ReadPuzzleFile(const QString& path)
{
    puzzleFile = path;
    typedAcrostic.clear();
    // Read into a copy so that a refused record never reaches the program.
    // A short file still leaves its bytes in the record, as the format's
    // readers always have, unless what it leaves would not fit the grid:
    // everything that walks the grid trusts the record's limits.
    alignas(2) PuzzleRecord incoming = puzzle;
    try {
        BlockFile::readExisting(path, &incoming, sizeof incoming);
    } catch (const FileError& e) {
        if (e.code() == FileError::ReadBeyondEnd && recordFitsGrid(incoming))
            puzzle = incoming;
        throw;
    }
    if (!recordFitsGrid(incoming))
        throw FileError(FileError::InvalidRecord);
    puzzle = incoming;
}

void WritePuzzleFile()
{
    BlockFile::writeExisting(puzzleFile, &puzzle, sizeof puzzle);
}

void CreatePuzzleFile(const QString& path)
{
    puzzleFile = path;
    BlockFile::create(path, &puzzle, sizeof puzzle);
}
