#pragma once
#include <QString>

// A solved puzzle removed from the puzzle folder keeps its content under the
// extension ".PL!".

// The path with its extension (after the last "." of the file name) replaced
// by ".PL!", or ".PL!" appended when the name has none.
QString removedPuzzleName(const QString& path);

// Renames from to to. An existing file named to is never replaced: that, like
// any other failure, raises FileError and leaves both files as they were.
void renameKeepingExisting(const QString& from, const QString& to);
