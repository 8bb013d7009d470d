#pragma once
#include <QColor>

// The program's screen colours.
namespace ScreenColours {
inline const QColor Letter{0, 0, 128};
inline const QColor LetterCell{255, 255, 255};
inline const QColor Black{0, 0, 0};
inline const QColor Highlight{255, 255, 0};
inline const QColor Surround{0, 192, 192};
inline const QColor Cheat{128, 128, 128};
inline const QColor StripBackground{192, 192, 192};
inline const QColor EmptySlot{161, 161, 161};
inline const QColor Mistake{255, 0, 0};
// The active clue's cells while solving, a tint that leaves the cursor's yellow its own.
inline const QColor ClueTint{204, 229, 255};
// The solver's kit: the cursor's word, pencil letters, a completed clue's strip cell.
inline const QColor WordTint{255, 250, 190};
inline const QColor Pencil{150, 150, 150};
inline const QColor Completed{215, 215, 215};
} // namespace ScreenColours
