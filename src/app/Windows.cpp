#include "Windows.h"
#include "AboutBox.h"
#include "Palimphrase.h"
#include "clues/Autoclue.h"
#include "clues/OkSolved.h"
#include "grid/EnterQuote.h"
#include "grid/SolveWindow.h"
#include "print/PrintPuzzle.h"
#include "puzzle/Preferences.h"

TEnterQuote* EnterQuote = nullptr;
TAboutBox* AboutBox = nullptr;
TPreferences* Preferences = nullptr;
TAutoclue* Autoclue = nullptr;
TOkSolvedDlg* OkSolvedDlg = nullptr;
TPrintPuzzle* PrintPuzzle = nullptr;
TSolveWindow* SolveWindow = nullptr;

ProgramWindows::ProgramWindows() = default;
ProgramWindows::ProgramWindows(ProgramWindows&&) noexcept = default;

ProgramWindows::~ProgramWindows()
{
    // A moved-from set owns nothing and leaves the globals alone.
    if (enterQuote)
        EnterQuote = nullptr;
    if (aboutBox)
        AboutBox = nullptr;
    if (preferences)
        Preferences = nullptr;
    if (autoclue)
        Autoclue = nullptr;
    if (okSolvedDlg)
        OkSolvedDlg = nullptr;
    if (printPuzzle)
        PrintPuzzle = nullptr;
    if (solveWindow)
        SolveWindow = nullptr;
}

ProgramWindows createWindows()
{
    ProgramWindows w;
    w.main = std::make_unique<TPalimphrase>();
    w.preferences = std::make_unique<TPreferences>(w.main.get());
    Preferences = w.preferences.get();
    w.autoclue = std::make_unique<TAutoclue>(w.main.get());
    Autoclue = w.autoclue.get();
    w.okSolvedDlg = std::make_unique<TOkSolvedDlg>(w.main.get());
    OkSolvedDlg = w.okSolvedDlg.get();
    w.printPuzzle = std::make_unique<TPrintPuzzle>(w.main.get());
    PrintPuzzle = w.printPuzzle.get();
    // Making the new-puzzle dialog resets the record; a command-line puzzle is
    // therefore read again at the first grid paint.
    w.enterQuote = std::make_unique<TEnterQuote>(w.main.get());
    EnterQuote = w.enterQuote.get();
    w.aboutBox = std::make_unique<TAboutBox>(w.main.get());
    AboutBox = w.aboutBox.get();
    w.solveWindow = std::make_unique<TSolveWindow>(w.main.get());
    SolveWindow = w.solveWindow.get();
    return w;
}
