#pragma once
#include <QString>
#include <array>

class IniFile;

// The solving and editing aids beyond the classic program, each with a switch
// of its own. Every aid is off until the person turns it on, so that a fresh
// settings file starts the classic program exactly.
enum class Aid {
    ClueLetters,      // clue letters in the clue list, the grid's corners and the strip
    ActiveClueTint,   // the active clue's cells tinted; the clue list follows the grid
    LiveViews,        // the clue list and the strip follow every typed letter
    NavigationKeys,   // arrows, Tab / Shift+Tab, Enter closing a full answer
    TypePastBlack,    // typing goes on past a black cell to the next word
    BackspaceErases,  // Backspace erases the letter it steps back over
    UndoRedo,         // undo and redo of the solver's letters
    Checks,           // check letter, check word, reveal word
    SolvingTimer,     // a timer in the status panel, kept per puzzle
    LargeLetters,     // grid and strip letters at about 55% of the cell
    TypeAnswers,      // typing a clue's answer while constructing
    // The modern solver's kit, each piece off until turned on.
    ClueBar,          // a bar above the strip naming the current clue
    WholeWord,        // the cursor's whole word lit, not only from the cursor on
    JumpToEmpty,      // a word filled, the cursor jumps to the next empty cell
    MoreChecks,       // reveal letter, reveal puzzle, check puzzle, clear wrong letters
    Autocheck,        // wrong letters marked as they are typed
    KeepMarks,        // revealed and checked marks kept across a restart
    Pause,            // pause (grid and clues hidden, timer stopped) and hide the timer
    GreyCompleted,    // completed clues greyed in the clue list and on the strip
    Pencil,           // letters typed in pencil, drawn grey
    DeleteInPlace,    // Delete erases the cursor's letter without moving
    BackspacePastBlack, // Backspace at a word's start goes back to the previous word
    ClueWindowKeys,   // Left, Right, Home, End and Delete in the clue answer window
    ClueWindowNumbers, // the grid numbers under the clue answer window's letters
    ClueWindowBeside, // the clue answer window placed clear of the clue's cells
    Count
};

struct AidInfo {
    const char* key;       // its key in the settings file's section
    bool onByDefault;
    const char* caption;   // the check box
    const char* what;      // the short line under it
};

const AidInfo& aidInfo(Aid aid);

// The section of the settings file that holds the switches.
inline const QString AidsSection = QStringLiteral("SolvingAids");

// Whether an aid is on now. Until loadAids runs every aid is off, so that a
// program (or a test) that never loads them behaves exactly as the classic one.
bool aidOn(Aid aid);
void setAidOn(Aid aid, bool on);

// Reads every switch from the settings file, each missing one taking its default.
void loadAids(const IniFile& file);
// Writes one switch to the settings file and remembers it.
void storeAid(IniFile& file, Aid aid, bool on);
// Every aid off again (the classic program) and what the aids remember
// forgotten; tests call this between cases.
void resetAids();
