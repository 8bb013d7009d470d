#pragma once
#include "puzzle/EntriesSnapshot.h"
#include "platform/ModalSeam.h"

#include <QLabel>
#include <cstdint>
#include <functional>

class Canvas;
class KeyPreview;
class PaintBox;
class QKeyEvent;
class WindowKeys;

// The clue answer window: one clue's definition and a cell per letter of its
// answer. Letters typed here go straight into the solver's grid entries.
class TSolveWindow : public Form {
    Q_OBJECT
public:
    explicit TSolveWindow(QWidget* parent = nullptr);

    QLabel* Label1;
    PaintBox* SolveInputBox;

    std::int16_t clueNumber = 0;
    std::int16_t cursorX = 0;     // 33 x cellSize: no cursor
    std::int16_t boxGlyphTop = 0;

    void FormCreate();
    void FormShow() override;
    void PaintAnswerBox();
    void SolveInputBoxMouseDown(int X);
    void FormKeyPress(int Key);

    // The aids' hooks, set by the main window. Each key that may have changed
    // the solver's letters reports them as they were before it.
    std::function<void(const EntriesSnapshot& before, int key)> lettersTyped;
    // Tab (+1) and Shift+Tab (-1): the next or previous clue.
    std::function<void(int step)> switchClue;
    // Ctrl+Z (false) and Ctrl+Shift+Z (true), which the main window's menu
    // cannot take while this window is up.
    std::function<void(bool redo)> undoKey;
    // Every answer cell holds a letter.
    bool answerFull() const;
    // Set before a showing that a key asked for (Tab): the cursor starts on
    // the first empty cell (the last one of a full answer), so that typing
    // goes on without a click.
    bool cursorOnFirstEmpty = false;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::int16_t noCursor() const;
    // The row under the letters that holds their grid numbers, with that aid on; 0 without.
    int numberRowHeight() const;
    void paintNumbers(Canvas& cv);
    bool moveKey(const QKeyEvent& e);
    int plainHeight_ = 0;
    int answerLetters() const;
    bool AidKey(const QKeyEvent& e);
    void typeAnswerKey(int Key);
    KeyPreview* keyPreview_;
    WindowKeys* windowKeys_;
};
