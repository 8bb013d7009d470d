#pragma once
#include "InputFixture.h"
#include "aids/AidsController.h"
#include "grid/SolveWindow.h"
#include "puzzle/AidSwitches.h"

#include <functional>
#include <initializer_list>

// Three clues on the first two rows: CAT (1..3, 1), DOG (5..7, 1), EMU (1..3, 2),
// every answer complete, definitions Pet, Hound and Bird.
PuzzleRecord aidsGrid();

// The main window solving aidsGrid() with the aids a test turns on.
class AidsTest : public InputTest {
protected:
    void solveGrid() { solve(aidsGrid()); }
    void on(std::initializer_list<Aid> aids)
    {
        for (Aid a : aids)
            setAidOn(a, true);
        win().Aids->AidsChanged();
    }
    TSolveWindow& sw() { return *SolveWindow; }
    // Runs the script while the clue answer window is up, then closes it.
    void whileClueWindow(std::function<void()> script)
    {
        seam->forms.push_back([script](Form& f) {
            f.show();
            script();
            if (f.modalResult() == ModalResult::None)
                f.close();
        });
    }
};
