// The solving and editing aids take their place in the main window: the
// window hands them its views once, and they follow the document from then on.
#include "Palimphrase.h"
#include "Windows.h"
#include "aids/AidsController.h"
#include "aids/SolvingKit.h"
#include "clues/Scoring.h"
#include "platform/Panel.h"
#include "puzzle/SharedState.h"

void TPalimphrase::createAids()
{
    AidViews v;
    v.window = this;
    v.options = Options1;
    v.itemsBefore = Preferences1;
    v.toolPanel = ToolPanel;
    v.bylinePanel = BylinePanel;
    v.grid = GridImage;
    v.strip = AcrosticInputBox;
    v.answers = AcrosticInputBox2;
    v.clueList = [this] { return ClueList.get(); };
    v.solveWindow = [] { return SolveWindow; };
    v.inputViews = [this] { return inputViews(); };
    v.fillClueList = [this] { FillClueList(); };
    v.openSelectedClue = [this] { ClueListClick(); };
    v.setHint = [this](QObject* control, const QString& hint) { setHint(control, hint); };
    v.showStatus = [this](const QString& text) { ApplicationHint(text); };
    v.solved = [] { return scoreGrid(puzzle) == Verdict::Solved; };
    v.crossMistake = [](Canvas& canvas, int col, int row) { drawMistakeCross(canvas, col, row); };
    Aids = new AidsController(Document, v);
    Kit = new SolvingKit(Document, *Aids, v, AcrosticPanel);
}
