#pragma once
#include "platform/ModalSeam.h"

#include <QLabel>
#include <cstdint>

class KeyPreview;
class PaintBox;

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

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::int16_t noCursor() const;
    int answerLetters() const;
    KeyPreview* keyPreview_;
};
