/*
 * Writes a puzzle as a plain-text sheet: heading, instructions, clues with numbered blanks, then
 * the boxed grid. Clues and grid read the same view, so the number under a blank is the one
 * printed in its grid cell. The text collects in a QString and becomes UTF-8 once, at the end.
 */
#include "ExportFormats.h"
#include "PuzzleView.h"

namespace {

// Every cell and every blank takes the same width, so columns line up in a
// fixed-width font: the quotation number and the clue letter, "12A".
constexpr int kCellWidth = 4;

// A cell without a clue gets a space as its label, so the digits stay in their column: " 12A"
// beside " 12 ". rightJustified pads but does not cut, so a text of more than four characters
// would widen its cell.
QString cellText(const ViewCell& cell)
{
    if (cell.black)
        return QString(kCellWidth, QLatin1Char('#'));
    const QString label = cell.clue ? ClueLabel(cell.clue) : QStringLiteral(" ");
    return (QString::number(cell.number) + label).rightJustified(kCellWidth);
}

} // namespace

QByteArray exportText(const PuzzleRecord& record, const PuzzleInfo& info)
{
    const PuzzleView view = viewOf(record);
    QString out;
    const QString title = info.title.isEmpty() ? QStringLiteral("Acrostic") : info.title;
    out += title + QLatin1Char('\n');
    if (!info.author.isEmpty())
        out += QStringLiteral("by ") + info.author + QLatin1Char('\n');
    out += QLatin1Char('\n');
    out += QStringLiteral("Fill in the answers to the clues, then carry each letter to the grid cell of the\n"
                          "same number. The grid spells a quotation; the first letters of the answers\n"
                          "spell its author and source.\n\n");

    out += QStringLiteral("CLUES\n\n");
    for (const ViewClue& clue : view.clues) {
        out += clue.label + QStringLiteral(". ") + (clue.definition.isEmpty() ? QStringLiteral("(no definition)") : clue.definition)
               + QLatin1Char('\n');
        QString blanks = QStringLiteral("   "), numbers = QStringLiteral("   ");
        // The clue's cells are indexes into view.cells; blank and number both take four
        // characters, so they line up.
        for (const int at : clue.cells) {
            blanks += QStringLiteral(" ___");
            numbers += QString::number(view.cells[at].number).rightJustified(kCellWidth);
        }
        out += blanks + QLatin1Char('\n') + numbers + QStringLiteral("\n\n");
    }

    out += QStringLiteral("GRID\n\n");
    // Each column takes its width and a separator, less the one after the last: 3 columns give 3 *
    // 5 - 1 = 14 dashes.
    const QString rule = QStringLiteral("+") + QString(view.columns * (kCellWidth + 1) - 1, QLatin1Char('-')) + QStringLiteral("+\n");
    out += rule;
    for (int r = 1; r <= view.rows; ++r) {
        QStringList cells;
        for (int c = 1; c <= view.columns; ++c)
            cells << cellText(view.at(c, r));
        out += QLatin1Char('|') + cells.join(QLatin1Char('|')) + QStringLiteral("|\n");
    }
    out += rule;
    return out.toUtf8();
}
