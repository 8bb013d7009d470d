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

// Lines stay within what mail programs keep whole.
constexpr int kLineWidth = 78;
// Blanks of an answer on one line: the indent, then one blank per letter.
constexpr int kBlanksIndent = 3;
constexpr int kBlanksPerLine = (kLineWidth - kBlanksIndent) / kCellWidth;
// Grid columns on one line: a rule between cells and at both ends.
constexpr int kGridColumnsPerLine = (kLineWidth - 1) / (kCellWidth + 1);

// Text broken between words into lines of at most kLineWidth; a word longer
// than a line is broken where the line ends.
QString wrapped(const QString& text)
{
    QString out, line;
    for (QString word : text.split(QLatin1Char(' '))) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > kLineWidth) {
            out += line + QLatin1Char('\n');
            line.clear();
        }
        if (!line.isEmpty())
            line += QLatin1Char(' ');
        line += word;
        while (line.size() > kLineWidth) {
            out += line.left(kLineWidth) + QLatin1Char('\n');
            line = line.mid(kLineWidth);
        }
    }
    return out + line + QLatin1Char('\n');
}

// Columns first to last of the grid, ruled, as one block of lines.
QString gridPart(const PuzzleView& view, int first, int last)
{
    const QString rule = QStringLiteral("+") + QString((last - first + 1) * (kCellWidth + 1) - 1, QLatin1Char('-'))
                         + QStringLiteral("+\n");
    QString out = rule;
    for (int r = 1; r <= view.rows; ++r) {
        QStringList cells;
        for (int c = first; c <= last; ++c)
            cells << cellText(view.at(c, r));
        out += QLatin1Char('|') + cells.join(QLatin1Char('|')) + QStringLiteral("|\n");
    }
    return out + rule;
}

} // namespace

QByteArray exportText(const PuzzleRecord& record, const PuzzleInfo& info)
{
    const PuzzleView view = viewOf(record);
    QString out;
    const QString title = info.title.isEmpty() ? QStringLiteral("Acrostic") : info.title;
    out += wrapped(title);
    if (!info.author.isEmpty())
        out += wrapped(QStringLiteral("by ") + info.author);
    out += QLatin1Char('\n');
    out += QStringLiteral("Fill in the answers to the clues, then carry each letter to the grid cell of\n"
                          "the same number. The grid spells a quotation; the first letters of the\n"
                          "answers spell its author and source.\n\n");

    out += QStringLiteral("CLUES\n\n");
    for (const ViewClue& clue : view.clues) {
        out += wrapped(clue.label + QStringLiteral(". ")
                       + (clue.definition.isEmpty() ? QStringLiteral("(no definition)") : clue.definition));
        // A long answer goes on as many lines of blanks as it needs.
        for (int from = 0; from < clue.cells.size(); from += kBlanksPerLine) {
            QString blanks(kBlanksIndent, QLatin1Char(' ')), numbers(kBlanksIndent, QLatin1Char(' '));
            for (int k = from; k < clue.cells.size() && k < from + kBlanksPerLine; ++k) {
                blanks += QStringLiteral(" ___");
                numbers += QString::number(view.cells[clue.cells[k]].number).rightJustified(kCellWidth);
            }
            out += blanks + QLatin1Char('\n') + numbers + QLatin1Char('\n');
        }
        out += QLatin1Char('\n');
    }

    // A grid too wide for a line is printed in parts of equal width, left
    // to right, each part ruled and headed by the columns it shows.
    out += QStringLiteral("GRID\n\n");
    const int parts = (view.columns + kGridColumnsPerLine - 1) / kGridColumnsPerLine;
    const int perPart = (view.columns + parts - 1) / parts;
    for (int first = 1; first <= view.columns; first += perPart) {
        const int last = qMin(view.columns, first + perPart - 1);
        if (parts > 1)
            out += QStringLiteral("%1Columns %2 to %3\n").arg(first == 1 ? QString() : QStringLiteral("\n")).arg(first).arg(last);
        out += gridPart(view, first, last);
    }
    return out.toUtf8();
}
