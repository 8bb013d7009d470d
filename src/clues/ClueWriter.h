#pragma once
#include "puzzle/PuzzleRecord.h"

#include <QString>

// What the clue definition writer reads from the record.

// True when clue (1..31) has the first letter of its answer placed.
bool clueExists(const PuzzleRecord& record, int clue);

// The solution letters of the clue's answer in answer order. All 31 positions
// are visited and empty ones skipped, so a gap in the map closes up.
QString answerLettersOf(const PuzzleRecord& record, int clue);

// The label the writer shows: "A".."Z" for clues 1..26, "aa".."ee" for 27..31.
QString writerClueLabel(int clue);

// From clue on, the first clue without a definition, or the last existing clue
// when every definition from there on is filled.
int nextBlankClue(const PuzzleRecord& record, int clue);
