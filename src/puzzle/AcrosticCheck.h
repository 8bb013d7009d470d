#pragma once
#include "puzzle/PuzzleRecord.h"

#include <QString>
#include <QStringList>

// What a typed acrostic does to the clues built from it.

// Characters other than the letters A..Z: each gives a clue without a first
// letter, which can never be finished.
bool acrosticHasNonLetters(const QString& acrostic);
QString acrosticLettersOnly(const QString& acrostic);

// The acrostic letters that got another first letter because the quotation
// has none of them free: one sentence each, in clue order, as in "The
// quotation has no J: clue A begins with I instead."
QStringList firstLetterSubstitutes(const PuzzleRecord& record, const QString& acrostic);

// The first acrostic letter the quotation's lines hold too few of, said as
// "The quotation has no J." or "The acrostic has 3 Es; the quotation 2.";
// empty when it holds them all. Characters other than letters are left to
// acrosticHasNonLetters.
QString acrosticShortfall(const QStringList& lines, const QString& acrostic);
