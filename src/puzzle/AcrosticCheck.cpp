/*
 * Compares a typed acrostic with what the quotation can supply, at two stages. acrosticShortfall
 * works from the raw quotation lines by counting letters, while firstLetterSubstitutes reads a
 * built record and reports clues whose first letter differs from the one asked for. Both skip
 * characters outside A..Z, which acrosticHasNonLetters detects and acrosticLettersOnly removes.
 */
#include "AcrosticCheck.h"
#include "PuzzleBuilder.h"

namespace {

bool isAcrosticLetter(QChar c)
{
    // Lower case and accented letters fail here. Callers rely on this range when they narrow to
    // char or index a table of 26.
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

// Looks at the whole grid, taken cells included, so it tells whether the letter occurs and not
// whether it is free.
bool gridHolds(const PuzzleRecord& rec, char letter)
{
    for (int c = 1; c <= rec.columnCount; ++c)
        for (int r = 1; r <= rec.rowCount; ++r)
            if (rec.sol(c, r) == std::uint8_t(letter))
                return true;
    return false;
}

} // namespace

bool acrosticHasNonLetters(const QString& acrostic)
{
    for (QChar c : acrostic)
        if (!isAcrosticLetter(c))
            return true;
    return false;
}

QString acrosticLettersOnly(const QString& acrostic)
{
    QString letters;
    for (QChar c : acrostic)
        if (isAcrosticLetter(c))
            letters += c;
    return letters;
}

QStringList firstLetterSubstitutes(const PuzzleRecord& rec, const QString& acrostic)
{
    QStringList out;
    if (!recordFitsGrid(rec))
        return out;
    // Character i belongs to clue i, and a skipped character still uses up its number: in "A-B"
    // the B is compared with clue 3. Characters past the 31st have no clue.
    for (int i = 1; i <= qMin<int>(acrostic.size(), kMaxClues); ++i) {
        const QChar wanted = acrostic[i - 1];
        const CellPos p = AnswerCell(rec, 100 + i);
        // Column 0 means the clue has no first letter placed, so there is nothing to compare.
        if (!isAcrosticLetter(wanted) || p.col == 0)
            continue;
        const std::uint8_t got = rec.sol(p.col, p.row);
        if (got == wanted.unicode())
            continue;
        const char letter = char(wanted.unicode());
        // The word "left" is added when the grid does hold the letter, meaning that other clues
        // used it up. Without it the letter occurs nowhere.
        out << QStringLiteral("The quotation has no %1%2: clue %3 begins with %4 instead.")
                   .arg(wanted)
                   .arg(gridHolds(rec, letter) ? QStringLiteral(" left") : QString())
                   .arg(ClueLabel(i))
                   .arg(QChar(got));
    }
    return out;
}

QString acrosticShortfall(const QStringList& lines, const QString& acrostic)
{
    int have[26] = {}, need[26] = {};
    for (const char ch : collectQuotation(lines))
        if (ch >= 'A' && ch <= 'Z')
            ++have[ch - 'A'];
    for (const QChar c : acrostic)
        if (isAcrosticLetter(c))
            ++need[c.unicode() - 'A'];
    // Walks the acrostic rather than the alphabet, so the first short letter in typing order is
    // reported. With three Es needed and two in the quotation, the first E already gives the
    // message, because need holds the full total.
    for (const QChar c : acrostic) {
        if (!isAcrosticLetter(c))
            continue;
        const int l = c.unicode() - 'A';
        if (need[l] <= have[l])
            continue;
        if (have[l] == 0)
            return QStringLiteral("The quotation has no %1.").arg(c);
        return QStringLiteral("The acrostic has %1 %2s; the quotation %3.").arg(need[l]).arg(c).arg(have[l]);
    }
    return {};
}
