#include "Windows.h"
#include "AboutBox.h"
#include "Palimphrase.h"
#include "grid/EnterQuote.h"
#include "grid/SolveWindow.h"

TEnterQuote* EnterQuote = nullptr;
TAboutBox* AboutBox = nullptr;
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
    if (solveWindow)
        SolveWindow = nullptr;
}

ProgramWindows createWindows()
{
    ProgramWindows w;
    w.main = std::make_unique<TPalimphrase>();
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
