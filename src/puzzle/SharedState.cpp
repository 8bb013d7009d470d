/*
 * Holds the one instance of each shared variable and puts them back to empty or default values;
 * the full reset includes the kit's fields, which can also be reset alone.
 */
#include "SharedState.h"
#include "platform/IniFile.h"

// The packed record has alignment 1; this keeps its 16-bit fields, all at even offsets, on even
// addresses.
alignas(2) PuzzleRecord puzzle;
QString puzzleFile;
std::int16_t PuzzleMode = NoPuzzle;
bool puzzleModified = false;
std::int16_t cellSize = 0;
std::unique_ptr<IniFile> settings;
bool soundsOn = true;
QString typedAcrostic;
std::int16_t gridLeft = 0, gridTop = 0, glyphTop = 0;
std::int16_t stripLeft = 0;
std::int16_t cursorCol = 0, cursorRow = 0, activeClue = 0;
std::array<bool, static_cast<std::size_t>(Aid::Count)> aidSwitches{};
int tintedClue = 0;
CellPos lastCursorCell;
QHash<QString, QSet<int>> revealedCells;
QSet<int> litWord;
QSet<int> checkedCells;
QSet<int> pencilCells;
QSet<int> completedClues;
bool solvingPaused = false;
bool timerHidden = false;

void resetKitState()
{
    litWord.clear();
    checkedCells.clear();
    pencilCells.clear();
    completedClues.clear();
    solvingPaused = false;
    timerHidden = false;
}

void resetSharedState()
{
    puzzle.clear();
    puzzleFile.clear();
    PuzzleMode = NoPuzzle;
    puzzleModified = false;
    cellSize = 0;
    // Destroys the settings object, which needs IniFile's full type; the pointer stays null until
    // assigned again.
    settings.reset();
    soundsOn = true;
    typedAcrostic.clear();
    gridLeft = gridTop = glyphTop = stripLeft = 0;
    cursorCol = cursorRow = activeClue = 0;
    aidSwitches.fill(false);
    tintedClue = 0;
    lastCursorCell = {};
    revealedCells.clear();
    resetKitState();
}
