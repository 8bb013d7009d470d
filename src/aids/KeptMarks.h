#pragma once
#include <QSet>
#include <QString>

// Marked cells of a puzzle (cell references: revealed, checked, pencilled)
// kept in the file of times beside its solving time, one section for each
// kind of mark, so that the puzzle file itself never changes its layout.

inline const QString RevealedSection = QStringLiteral("RevealedLetters");
inline const QString CheckedSection = QStringLiteral("CheckedLetters");
inline const QString PencilSection = QStringLiteral("PencilLetters");

// The cells kept for the puzzle; none when the file, the key or a readable value is missing.
QSet<int> storedCells(const QString& timesPath, const QString& section, const QString& puzzlePath);
// Raises the file's write error when it cannot be written.
void storeCells(const QString& timesPath, const QString& section, const QString& puzzlePath, const QSet<int>& cells);

// A set of cells as one short value: a bit per grid cell in hexadecimal, so
// that a full grid stays well inside what a settings value may hold.
QString cellsText(const QSet<int>& cells);
QSet<int> cellsFromText(const QString& text);
