/*
 * Holds the fixed description of each solving aid and moves the on/off states between memory and
 * the settings file. The Aid value is the index into both kAids and the shared aidSwitches array,
 * so the two must keep the enum's order. aidOn reads memory alone; loadAids fills it from the
 * file, and storeAid changes file and memory together.
 */
#include "AidSwitches.h"
#include "SharedState.h"
#include "platform/IniFile.h"

namespace {

// Rows must stand in the order of the Aid enum, since nothing but position ties a row to its
// value. Inserting an aid in the middle of one list and not the other would shift every later
// caption and key. A row too many does not compile, but a row too few does, leaving a null key and
// caption at the end. Changing a key makes loadAids miss the value saved under the old one and
// take the default.
constexpr std::array<AidInfo, static_cast<size_t>(Aid::Count)> kAids{{
    {"ClueLetters", false, "Clue letters everywhere",
     "Clue letters in the clue list, numbers and letters in the grid's corners, letters on the strip."},
    {"ActiveClueTint", false, "Show the active clue",
     "Tint the cells of the clue being solved; the clue list selects the clue of the cell clicked."},
    {"LiveViews", false, "Keep the clue list and the strip up to date",
     "Every typed letter shows at once in the clue list and the acrostic strip."},
    {"NavigationKeys", false, "Arrow keys, Tab and Enter",
     "Arrows move the grid cursor, Tab and Shift+Tab open the next and previous clue, Enter closes a full answer."},
    {"TypePastBlack", false, "Type on past a black cell",
     "At the end of a word the cursor goes on to the next word."},
    {"BackspaceErases", false, "Backspace erases",
     "Backspace erases the letter it steps back over."},
    {"UndoRedo", false, "Undo and Redo",
     "Ctrl+Z and Ctrl+Shift+Z take back and redo changes to the letters."},
    {"Checks", false, "Check and reveal",
     "Check letter, Check word and Reveal word in the Options menu."},
    {"SolvingTimer", false, "Solving timer",
     "A timer in the status panel, kept for each puzzle."},
    {"LargeLetters", false, "Larger letters",
     "Grid and strip letters at about half the cell's height."},
    {"TypeAnswers", false, "Type answers while constructing",
     "A typed letter adds a free cell holding it to the active clue's answer; Backspace gives the last one back."},
    {"ClueBar", false, "Current clue bar",
     "A bar above the strip names the current clue: its letter, its definition and its letters so far."},
    {"WholeWord", false, "Light the whole word",
     "The cursor's whole word is lit, the cells before the cursor too."},
    {"JumpToEmpty", false, "Jump to the next empty cell",
     "Once a word is full the cursor goes on to the next empty cell."},
    {"MoreChecks", false, "Reveal and check the puzzle",
     "Reveal Letter, Reveal Puzzle, Check Puzzle and Clear Wrong Letters in the Options menu."},
    {"Autocheck", false, "Autocheck",
     "A wrong letter is marked as it is typed."},
    {"KeepMarks", false, "Keep the marks",
     "Revealed and checked letters keep their marks when the puzzle is solved again later."},
    {"Pause", false, "Pause and hide the timer",
     "Pause hides the grid and the clues and stops the timer; Hide Timer keeps the timer out of sight."},
    {"GreyCompleted", false, "Grey the completed clues",
     "A clue whose letters are all in is greyed in the clue list and on the strip."},
    {"Pencil", false, "Pencil",
     "Letters typed in pencil are drawn grey and stay pencil until typed again in pen."},
    {"DeleteInPlace", false, "Delete erases in place",
     "Delete erases the cursor's letter and the cursor stays."},
    {"BackspacePastBlack", false, "Backspace crosses black cells",
     "Backspace at the start of a word goes back to the end of the word before."},
    {"ClueWindowKeys", false, "Arrow keys in the clue answer window",
     "Left, Right, Home, End and Delete move and erase in the clue answer window."},
    {"ClueWindowNumbers", false, "Grid numbers in the clue answer window",
     "Each letter of the clue answer window shows its number in the grid under it."},
    {"ClueWindowBeside", false, "Clue answer window beside the grid",
     "The clue answer window opens below the grid, clear of the clue's cells."},
}};

} // namespace

// The aid must be a real one, below Aid::Count, because the index is not checked. The reference
// points into a constant table and stays valid for the whole run.
const AidInfo& aidInfo(Aid aid)
{
    return kAids[static_cast<size_t>(aid)];
}

bool aidOn(Aid aid)
{
    return aidSwitches[static_cast<size_t>(aid)];
}

// Changes memory only, so the next loadAids replaces the value with the file's. Use storeAid for a
// choice that should be kept.
void setAidOn(Aid aid, bool on)
{
    aidSwitches[static_cast<size_t>(aid)] = on;
}

void loadAids(const IniFile& file)
{
    // Each switch is overwritten, whatever it held before. Any number other than 0 counts as on,
    // and the default is passed as 1 or 0 to match what storeAid writes.
    for (size_t i = 0; i < kAids.size(); ++i)
        aidSwitches[i] = file.readInteger(AidsSection, QString::fromLatin1(kAids[i].key),
                                      kAids[i].onByDefault ? 1 : 0) != 0;
}

void storeAid(IniFile& file, Aid aid, bool on)
{
    // Uses the same section and key as loadAids, so that a stored switch is found again.
    file.writeInteger(AidsSection, QString::fromLatin1(aidInfo(aid).key), on ? 1 : 0);
    setAidOn(aid, on);
}

void resetAids()
{
    // Sets plain false instead of onByDefault, so an aid later given a default of on would still
    // be off here. The settings file is not touched.
    aidSwitches.fill(false);
    // These shared values outlive any one puzzle view. Turning the switches off would not clear
    // them, and a stale tint or reveal mark could show up once an aid is on again.
    tintedClue = 0;
    lastCursorCell = {};
    revealedCells.clear();
    resetKitState();
}
