#pragma once

class Canvas;

// The paint boxes the grid, the strips and the tool buttons draw into, with
// their sizes. The main window hands out its own; tests and the fuzz target
// hand out plain images.
struct PaintView {
    Canvas* canvas = nullptr;
    int width = 0;
    int height = 0;
};

struct InputViews {
    PaintView grid;     // GridImage
    PaintView strip;    // AcrosticInputBox
    PaintView answers;  // AcrosticInputBox2
    int panelWidth = 0; // AcrosticPanel, which bounds the strip's clicks
};
