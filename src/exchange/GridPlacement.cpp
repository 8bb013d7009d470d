/*
 * Fills a record's grid from an imported one and notes where each source cell's letter ended up.
 * placeAsItStands copies cell for cell, while placeAgain turns the grid into a quotation, has
 * buildPuzzle lay it out, and then matches letters to their new cells by reading order. Both index
 * their position vectors by source cell, row by row from 0, so these must already be as long as
 * src.cells.
 */
#include "GridPlacement.h"
#include "puzzle/PuzzleBuilder.h"

namespace {
constexpr int kMaxKeptCharacters = 341;  // what the builder lays out
} // namespace

void placeAsItStands(const Source& src, PuzzleRecord& rec, std::vector<CellPos>& where)
{
    rec.clear();
    rec.columnCount = std::int16_t(src.width);
    rec.rowCount = std::int16_t(src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            // Source cells count from 0 and the record's from 1: with a width of 5, index 7 is x
            // 2, y 1, and goes to column 3, row 2.
            const SourceCell& cell = src.cells[std::size_t(y * src.width + x)];
            const int c = x + 1, r = y + 1;
            if (cell.letterCell) {
                rec.setSol(c, r, std::uint8_t(cell.letter));
                where[std::size_t(y * src.width + x)] = {c, r};
            } else {
                // A black cell is also marked as used, and its entry in where stays as the caller
                // set it.
                rec.setSol(c, r, kBlackCell);
                rec.setUse(c, r, 1);
            }
        }
}

void placeAgain(const Source& src, PuzzleRecord& rec, std::vector<CellPos>& where, std::vector<CellPos>& whereSecond)
{
    // Why the grid is laid out again, as a refusal says it.
    const QString why = src.width <= kMaxColumns && src.height <= kMaxRows
                            ? QStringLiteral("A letter of the grid is written as two here, so the grid is laid out again")
                            : QStringLiteral("The grid of %1 by %2 cells does not fit a puzzle here (at most %3 by %4)")
                                  .arg(src.width)
                                  .arg(src.height)
                                  .arg(kMaxColumns)
                                  .arg(kMaxRows);
    QString quotation;
    std::vector<std::pair<int, bool>> order;  // source cells of the quotation's letters, and which of two
    bool gap = false;
    for (int at = 0; at < int(src.cells.size()); ++at) {
        const SourceCell& cell = src.cells[std::size_t(at)];
        if (!cell.letterCell) {
            // A run of black cells gives one space, and those before the first letter or after the
            // last give none. The end of a row is no gap, so a word may run on into the next row.
            gap = !quotation.isEmpty();
            continue;
        }
        if (!cell.letter)
            refuseImport(QStringLiteral("%1, and cell %2 has no letter to lay out again.")
                       .arg(why, cellName(at % src.width + 1, at / src.width + 1)));
        if (gap)
            quotation += QLatin1Char(' ');
        gap = false;
        quotation += QChar::fromLatin1(cell.letter);
        // Both halves of a double letter keep the same source index: Æ in cell 4 adds "AE" to the
        // quotation and {4, false}, {4, true} here. Spaces get no entry.
        order.push_back({at, false});
        if (cell.second) {
            quotation += QChar::fromLatin1(cell.second);
            order.push_back({at, true});
        }
    }
    if (quotation.isEmpty())
        refuseImport(QStringLiteral("The grid has no letters."));
    if (quotation.size() > kMaxKeptCharacters)
        refuseImport(QStringLiteral("%1, and its quotation of %2 letters and spaces is too long to lay out again: "
                                    "a puzzle holds at most %3.")
                   .arg(why)
                   .arg(quotation.size())
                   .arg(kMaxKeptCharacters));
    SeededRandom random(1);  // no acrostic is placed: the draw is never used
    if (buildPuzzle(rec, {quotation}, QString(), random) != BuildOutcome::Built)
        refuseImport(QStringLiteral("The quotation could not be laid out again."));
    // The nth unused cell takes the nth entry of order, which holds only while the builder keeps
    // the letters in reading order and marks its black cells as used.
    std::size_t next = 0;
    for (int r = 1; r <= rec.rowCount; ++r)
        for (int c = 1; c <= rec.columnCount; ++c)
            if (rec.use(c, r) == 0 && next < order.size()) {
                const auto [at, second] = order[next++];
                (second ? whereSecond : where)[std::size_t(at)] = {c, r};
            }
}
