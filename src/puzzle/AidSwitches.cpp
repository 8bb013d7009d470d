#include "AidSwitches.h"
#include "SharedState.h"
#include "platform/IniFile.h"

namespace {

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
}};

} // namespace

const AidInfo& aidInfo(Aid aid)
{
    return kAids[static_cast<size_t>(aid)];
}

bool aidOn(Aid aid)
{
    return aidSwitches[static_cast<size_t>(aid)];
}

void setAidOn(Aid aid, bool on)
{
    aidSwitches[static_cast<size_t>(aid)] = on;
}

void loadAids(const IniFile& file)
{
    for (size_t i = 0; i < kAids.size(); ++i)
        aidSwitches[i] = file.readInteger(AidsSection, QString::fromLatin1(kAids[i].key),
                                      kAids[i].onByDefault ? 1 : 0) != 0;
}

void storeAid(IniFile& file, Aid aid, bool on)
{
    file.writeInteger(AidsSection, QString::fromLatin1(aidInfo(aid).key), on ? 1 : 0);
    setAidOn(aid, on);
}

void resetAids()
{
    aidSwitches.fill(false);
    tintedClue = 0;
    lastCursorCell = {};
    revealedCells.clear();
}
