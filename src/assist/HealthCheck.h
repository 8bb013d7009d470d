#pragma once
#include "WordList.h"
#include "puzzle/PuzzleRecord.h"

#include <QString>
#include <QStringList>

// What stands between the puzzle and a finished one: letters left over,
// answers that are not words of the list (only when a list is given), answers
// shorter than 3 letters, gaps in answers, clues without a definition and two
// answers that are the same word, clues without a first letter (the acrostic
// held something that is not a letter) and, when the acrostic as typed is
// given, acrostic letters the quotation lacked. Empty when the puzzle is sound.
QStringList checkHealth(const PuzzleRecord& record, const WordList* words, const QString& typedAcrostic = {});
