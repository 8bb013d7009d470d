/*
 * Finds words, compares entries with the solution and remembers which cells were revealed.
 * wordCells supplies a cell list of the kind that wrongLetters and revealLetters take. Reveal
 * marks live in the shared revealedCells, grouped by puzzle path, and not in the record, so they
 * have to be forgotten separately.
 */
#include "Checks.h"
#include "SharedState.h"

namespace {

bool letterCell(const PuzzleRecord& rec, int c, int r)
{
    return c >= 1 && c <= rec.columnCount && r >= 1 && r <= rec.rowCount && rec.sol(c, r) != kBlackCell;
}

} // namespace

std::vector<CellPos> wordCells(const PuzzleRecord& rec, int c, int r)
{
    std::vector<CellPos> cells;
    // Sizes outside the supported grid give an empty list before any cell is read.
    if (rec.columnCount < 1 || rec.columnCount > kMaxColumns || rec.rowCount < 1 || rec.rowCount > kMaxRows
        || !letterCell(rec, c, r))
        return cells;
    // Back to the word's first cell.
    while (true) {
        int pc = c - 1, pr = r;
        // A word can wrap, so the cell before column 1 is the last of the row above: with 15
        // columns, (1, 3) follows (15, 2). Above row 1 letterCell fails and ends the walk.
        if (pc < 1) {
            pc = rec.columnCount;
            --pr;
        }
        if (!letterCell(rec, pc, pr))
            break;
        c = pc;
        r = pr;
    }
    while (letterCell(rec, c, r)) {
        cells.push_back({c, r});
        if (++c > rec.columnCount) {
            c = 1;
            ++r;
        }
    }
    return cells;
}

std::vector<CellPos> wrongLetters(const PuzzleRecord& rec, const std::vector<CellPos>& cells)
{
    std::vector<CellPos> wrong;
    for (const CellPos& p : cells) {
        const std::uint8_t e = rec.entry(p.col, p.row);
        // Both 0 and a space count as empty, so an unfilled cell is not reported as wrong.
        if (e != 0 && e != ' ' && e != rec.sol(p.col, p.row))
            wrong.push_back(p);
    }
    return wrong;
}

void revealLetters(PuzzleRecord& rec, const QString& puzzlePath, const std::vector<CellPos>& cells)
{
    for (const CellPos& p : cells) {
        // Compare before setEntry overwrites the old entry. A letter the solver already had right
        // gets no mark.
        if (rec.entry(p.col, p.row) != rec.sol(p.col, p.row))
            markRevealed(puzzlePath, p);
        rec.setEntry(p.col, p.row, rec.sol(p.col, p.row));
    }
}

void markRevealed(const QString& puzzlePath, const CellPos& cell)
{
    revealedCells[puzzlePath].insert(makeCellRef(cell.col, cell.row));
}

bool wasRevealed(const QString& puzzlePath, const CellPos& cell)
{
    // constFind leaves the map alone, so asking about a puzzle without marks does not add an entry
    // for it.
    const auto it = revealedCells.constFind(puzzlePath);
    return it != revealedCells.constEnd() && it->contains(makeCellRef(cell.col, cell.row));
}

void forgetRevealed()
{
    revealedCells.clear();
}

void forgetRevealed(const QString& puzzlePath)
{
    revealedCells.remove(puzzlePath);
}

int clueOfCell(const PuzzleRecord& rec, int c, int r)
{
    if (!letterCell(rec, c, r))
        return 0;
    // The last two digits are the clue: 305 gives 5.
    const int clue = rec.use(c, r) % 100;
    // The cell must really be that clue's letter: cellUse and answerMap agree.
    const int n = rec.use(c, r);
    // A use value of 1 would pass as clue 1 by its remainder alone; n > 100 rules it out.
    return clue >= 1 && clue <= kMaxClues && n > 100 && AnswerCell(rec, n) == CellPos{c, r} ? clue : 0;
}
