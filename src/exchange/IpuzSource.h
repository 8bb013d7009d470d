#pragma once
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <vector>

// What an ipuz acrostic says, read from its JSON and checked, before
// anything of it goes into a puzzle record.

// Thrown with the exact reason a file cannot become a puzzle here.
struct ImportRefusal {
    QString text;
};
[[noreturn]] void refuseImport(const QString& text);

// Sizes beyond any acrostic: the grid is only walked once it is below these.
inline constexpr int kMaxSourceSide = 400;
inline constexpr int kMaxSourceCells = 20000;

struct SourceCell {
    bool letterCell = false;
    char letter = 0;  // 'A'..'Z' or 0 when the solution gives none
    char entry = 0;
    // The second letter of a letter written as two here (Æ as AE), which
    // takes a cell of its own once the grid is laid out again.
    char second = 0, entrySecond = 0;
};

struct SourceClue {
    int index = 0;
    QString label;  // the label it has here, "A".."Z", "a".."e"
    QString name;   // "clue B" or "clue 7 of the list", as messages name it from the file
    QString definition;
    std::vector<int> cells;  // indexes into the source grid, reading order numbering
};

struct Source {
    int width = 0, height = 0;
    std::vector<SourceCell> cells;  // row by row
    std::vector<SourceClue> clues;
    bool folded = false;
    bool doubled = false;  // some cell holds a letter written as two
    QStringList warnings;  // what was read otherwise than the file has it
};

// Reads the file's grid, letters, solver's letters and clues, or refuses it.
// The kind must be an acrostic: another kind is refused by its name.
Source readSource(const QJsonObject& doc);

// "(column, row)" counted from 1, as messages name a grid cell.
QString cellName(int col, int row);
