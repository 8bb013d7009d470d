#pragma once
#include <QString>

// Moving the one puzzle record to and from disk, as a single 9783-byte block.
// Each raises FileError when a step fails.

// Binds puzzleFile to path and loads the record from the existing file. A file
// too short overwrites the record's first part before failing; a record whose
// sizes or references leave the grid is refused and leaves the record as it
// was, so the record in memory always fits the grid.
void ReadPuzzleFile(const QString& path);
// Writes the record over the start of the file named by puzzleFile.
void WritePuzzleFile();
// Binds puzzleFile to path and creates (or truncates) the file with the record.
void CreatePuzzleFile(const QString& path);
