#include "ExportFormats.h"
#include "ForeignText.h"
#include "PuzzleView.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString kBlock = QStringLiteral("#");

QString letter(char c)
{
    return c ? QString(QChar::fromLatin1(c)) : QString();
}

} // namespace

QByteArray exportIpuz(const PuzzleRecord& record, const PuzzleInfo& info)
{
    const PuzzleView view = viewOf(record);

    // Each letter cell carries its number in the quotation as its cell label
    // and its clue's letter as a mark in the top right corner.
    QJsonArray puzzle, solution, saved;
    for (int r = 1; r <= view.rows; ++r) {
        QJsonArray puzzleRow, solutionRow, savedRow;
        for (int c = 1; c <= view.columns; ++c) {
            const ViewCell& cell = view.at(c, r);
            if (cell.black) {
                puzzleRow.append(kBlock);
                solutionRow.append(kBlock);
                savedRow.append(kBlock);
                continue;
            }
            QJsonObject labelled{{QStringLiteral("cell"), cell.number}};
            if (cell.clue)
                labelled.insert(QStringLiteral("style"),
                                QJsonObject{{QStringLiteral("mark"),
                                             QJsonObject{{QStringLiteral("TR"), ClueLabel(cell.clue)}}}});
            puzzleRow.append(labelled);
            solutionRow.append(letter(cell.letter));
            savedRow.append(letter(cell.entry));
        }
        puzzle.append(puzzleRow);
        solution.append(solutionRow);
        saved.append(savedRow);
    }

    // Clue cells are [column, row] counted from 0, as the solvers that read
    // ipuz acrostics count them.
    QJsonArray clues;
    for (const ViewClue& clue : view.clues) {
        QJsonArray cells;
        for (const int at : clue.cells)
            cells.append(QJsonArray{view.cells[at].col - 1, view.cells[at].row - 1});
        // "number" is the grid number the answer starts at, as a crossword
        // names a clue by the number of its first cell: readers that pair
        // clues with cells by it pair them rightly. The letter is the label.
        clues.append(QJsonObject{{QStringLiteral("number"), view.cells[clue.cells.first()].number},
                                 {QStringLiteral("label"), clue.label},
                                 {QStringLiteral("clue"), markupOfText(clue.definition)},
                                 {QStringLiteral("cells"), cells}});
    }

    QJsonObject doc{
        {QStringLiteral("version"), QStringLiteral("http://ipuz.org/v2")},
        // An acrostic grid is also played as a crossword by readers that know
        // only that kind, and a reader that knows not every kind listed shows
        // the puzzle by the first: the least specific kind comes first.
        {QStringLiteral("kind"),
         QJsonArray{QStringLiteral("http://ipuz.org/crossword#1"), QStringLiteral("http://ipuz.org/acrostic#1")}},
        {QStringLiteral("origin"), QStringLiteral("Palimphrase")},
        {QStringLiteral("block"), kBlock},
        {QStringLiteral("empty"), QStringLiteral("0")},
        {QStringLiteral("dimensions"),
         QJsonObject{{QStringLiteral("width"), view.columns}, {QStringLiteral("height"), view.rows}}},
        {QStringLiteral("puzzle"), puzzle},
        {QStringLiteral("solution"), solution},
        {QStringLiteral("saved"), saved},
        {QStringLiteral("clues"), QJsonObject{{QStringLiteral("Clues"), clues}}},
        {kQuotationKey, quotationText(view)},
        {kAcrosticKey, acrosticText(view)},
    };
    if (!info.title.isEmpty())
        doc.insert(QStringLiteral("title"), markupOfText(info.title));
    if (!info.author.isEmpty())
        doc.insert(QStringLiteral("author"), markupOfText(info.author));
    return QJsonDocument(doc).toJson(QJsonDocument::Compact);
}
