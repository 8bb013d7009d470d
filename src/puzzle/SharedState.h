#pragma once
#include "AidSwitches.h"
#include "PuzzleRecord.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class IniFile;

// What the main window is doing with the puzzle in memory.
enum PuzzleModes : std::int16_t {
    NoPuzzle = 0,
    Solving = 1,
    EditingGrid = 2,
    EditingAcrostic = 3,
    PendingOpen = 4,
    Deleted = 9,
};

// The program's shared state, one of each for the whole run.
extern PuzzleRecord puzzle;          // the whole document
extern QString puzzleFile;           // where the record was last read or created
extern std::int16_t PuzzleMode;
extern bool puzzleModified;
extern std::int16_t cellSize;        // side of a grid cell on screen
extern std::unique_ptr<IniFile> settings;
extern bool soundsOn;
// The acrostic as typed for the puzzle built in this run; empty once a puzzle
// is read from a file, which keeps no acrostic of its own.
extern QString typedAcrostic;

// Geometry of the last grid paint and of the acrostic strip.
extern std::int16_t gridLeft, gridTop, glyphTop;
extern std::int16_t stripLeft;

// The selection: the grid cursor (0, 0 = none) and the current clue (0 = none).
extern std::int16_t cursorCol, cursorRow, activeClue;

// What the solving aids lay over the classic views. The aids' controller is
// the only writer; the grid and the strips read them as they draw.
// Each aid's switch, all off until the settings are read.
extern std::array<bool, static_cast<std::size_t>(Aid::Count)> aidSwitches;
// The clue whose cells are tinted while solving (the one open in the clue
// answer window, or the one the cursor's cell belongs to); 0 for none.
extern int tintedClue;
// The cell the grid cursor was last on, kept when typing drops the cursor at a
// word's end, so that the arrows and the checks go on from there; (0, 0) for none.
extern CellPos lastCursorCell;
// The cells whose letter was revealed (cell references), per puzzle file, for the run.
extern QHash<QString, QSet<int>> revealedCells;

// What the solver's kit lays over the views; its controller is the only writer.
// The cells (cell references) of the cursor's word, lit with its aid on.
extern QSet<int> litWord;
// Cells whose wrong letter a check or the autocheck has marked.
extern QSet<int> checkedCells;
// Cells whose letter was typed in pencil.
extern QSet<int> pencilCells;
// The clues whose answers hold a letter in every cell.
extern QSet<int> completedClues;
// Solving is paused (the timer stopped); the timer's panel is hidden.
extern bool solvingPaused;
extern bool timerHidden;
// The kit's fields back to nothing.
void resetKitState();

// Back to the state at program start (tests do this between cases).
void resetSharedState();
