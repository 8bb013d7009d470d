#pragma once
#include "TestEnv.h"
#include "assist/WordList.h"
#include "puzzle/PuzzleRecord.h"

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

// A record laid out by hand: rows of the grid as text (a space is a black
// cell), and the first letter of each clue at the given cell.
PuzzleRecord gridRecord(const QStringList& rows, const std::vector<CellPos>& firstLetters);

// A record built from a quotation as the new-puzzle dialog builds it, with
// fixed random draws.
PuzzleRecord builtRecord(const QString& quotation, const QString& acrostic);

// A small word list, every word at level 10 unless given as "word:level".
WordList smallList(const std::vector<std::string>& words);

// The answers of every clue with a first letter, "T=THE" and so on.
QStringList answers(const PuzzleRecord& record);

// Debian's word list with WordNet's stems and usage marks, read once for
// all tests; empty when scowl is missing.
const WordList& debianWords();
