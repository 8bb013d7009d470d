#pragma once
#include <QIcon>

// The clue writer's button pictures, drawn by the program.
QIcon backDefGlyph();    // three green triangles pointing left
QIcon nextDefGlyph();    // three green triangles pointing right
QIcon nextBlankGlyph();  // an empty white square with a navy border
QIcon copyDefGlyph();    // a green letter V
QIcon doneGlyph();       // a green check mark, greyed when disabled
