#pragma once
#include "puzzle/PuzzleBuilder.h"
#include "puzzle/PuzzleRecord.h"

#include <QString>
#include <QStringList>

// Editing the quotation of a puzzle under construction: the puzzle is built
// again from the corrected text and the work done on it is carried over.

// The quotation as the grid holds it: the letters in reading order, a space
// for every black cell between them; a blanked cell has no letter to offer.
QString quotationText(const PuzzleRecord& record);

// The acrostic the first letters spell, a space for a clue without one.
QString acrosticText(const PuzzleRecord& record);

// Builds the puzzle from the quotation's lines and the acrostic into out and
// carries every answer of old over: a letter whose cell is still in the
// quotation (matched by aligning the old letters with the new) keeps that
// cell wherever it moved, any other letter takes a free cell holding it, and
// a clue keeps its definition. What cannot be kept is named in notKept, and a
// letter that finds no cell leaves a hole in its answer to be filled again.
// The text is refused as AcrosticTooLong when it has fewer letters than the
// acrostic, and as AnswersFillQuotation when it has enough but the kept
// answers leave an acrostic letter none. out and notKept are written only
// when the outcome is Built.
BuildOutcome rebuildPuzzle(const PuzzleRecord& old, PuzzleRecord& out, const QStringList& lines,
                           const QString& acrostic, QStringList& notKept);
