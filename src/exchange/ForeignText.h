#pragma once
#include <QString>

// Text from other programs made into what a puzzle here holds.

struct FoldedLetter {
    char letter = 0;      // 'A'..'Z', or 0 when the text is not one letter
    bool folded = false;  // an accent or other mark was dropped on the way
};
// One letter of a grid: "e" and "É" give E; "Æ", "SS" or "7" give none.
FoldedLetter foldLetter(const QString& text);

struct DefinitionText {
    QString text;   // single-byte (Latin-1) text
    QString unfit;  // the first character that has no place there, or empty
};
// A clue definition: markup taken out, entities read, typographic quotes and
// dashes made plain, line breaks made spaces; spacing is otherwise kept, so
// that a definition written here comes back as it went.
DefinitionText definitionText(const QString& source);
