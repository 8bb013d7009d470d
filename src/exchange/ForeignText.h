#pragma once
#include <QString>
#include <QStringList>

// Text from other programs made into what a puzzle here holds.

struct FoldedLetter {
    char letter = 0;      // 'A'..'Z', or 0 when the text is not one letter
    char second = 0;      // the second letter of a letter written as two here (Æ as AE), or 0
    bool folded = false;  // an accent or other mark was dropped on the way
};
// One letter of a grid: "e" and "É" give E, "Ø" and "Ł" O and L, "Æ" gives
// A and E; "SS" or "7" give none.
FoldedLetter foldLetter(const QString& text);

// The clue text of the exchange format is a small subset of HTML: tags are
// taken out, a line break becomes a space and entities are read, all in one
// pass, so that "&amp;lt;" comes back as "&lt;".
QString textOfMarkup(const QString& markup);
// The reverse: '&', '<' and '>' written as entities.
QString markupOfText(const QString& text);

struct DefinitionText {
    QString text;         // text code page 1252 holds
    QStringList changes;  // each character written otherwise or left out, for a warning
};
// A clue definition read from the format's markup. Every character code page
// 1252 holds is kept as it stands, so a definition written here comes back as
// it went; another one takes its plain form ("Ł" as "L") or is left out.
// Line breaks and tabs become spaces.
DefinitionText definitionText(const QString& markup);

// Text as a message shows it: a control character (NUL among them) as
// "U+0000", everything else as it stands.
QString shownInMessage(const QString& text);
