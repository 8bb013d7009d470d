#pragma once
#include <memory>

class TPalimphrase;
class TEnterQuote;
class TAboutBox;
class TSolveWindow;

// The program's windows, made once at start-up and kept for the whole run.
extern TEnterQuote* EnterQuote;
extern TAboutBox* AboutBox;
extern TSolveWindow* SolveWindow;

struct ProgramWindows {
    std::unique_ptr<TPalimphrase> main;
    std::unique_ptr<TEnterQuote> enterQuote;
    std::unique_ptr<TAboutBox> aboutBox;
    std::unique_ptr<TSolveWindow> solveWindow;
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(ProgramWindows&&) noexcept;
};

// Creates the windows in their start-up order: the main window first (it may
// load a puzzle named on the command line), then the dialogs.
ProgramWindows createWindows();
