#pragma once
#include "ExportFormats.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

// The title and author an exported puzzle carries: the puzzle file's name
// without its extension, and the author its byline names.
PuzzleInfo infoFor(const QString& puzzlePath);

// Writes the puzzle as the file name's extension asks, all at once: a failed
// write leaves no file, or the one that was there. Empty on success, else
// what went wrong.
QString exportToFile(const QString& path, const PuzzleRecord& record, const PuzzleInfo& info);

// True when the first argument asks for an exchange, or for the usage
// ("--help", "-h"), without a window.
bool isExchangeCommand(const QStringList& arguments);
// "--export FILE.ipuz|FILE.txt|FILE.html PUZZLE.PLX" or "--import FILE.ipuz
// PUZZLE.PLX": the exit status (0 done, 1 failed, 2 misused), with every
// message on err. "--help" prints the usage on out.
int runExchangeCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
