// The kit's switches and the marks it keeps beside the solving times.
#include "TestEnv.h"
#include "aids/KeptMarks.h"
#include "platform/IniFile.h"
#include "puzzle/AidSwitches.h"
#include "puzzle/PuzzleRecord.h"
#include "puzzle/SharedState.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The list is kept by hand, and the tests loop over it and count by it. A switch missing here is
// not checked at all, so a new piece of the kit has to be added here as well as to Aid.
const Aid kKit[] = {Aid::ClueBar,       Aid::WholeWord,      Aid::JumpToEmpty,        Aid::MoreChecks,
                    Aid::Autocheck,     Aid::KeepMarks,      Aid::Pause,              Aid::GreyCompleted,
                    Aid::Pencil,        Aid::DeleteInPlace,  Aid::BackspacePastBlack, Aid::ClueWindowKeys,
                    Aid::ClueWindowNumbers, Aid::ClueWindowBeside};

class SolvingKitRules : public ProgramTest {};

TEST_F(SolvingKitRules, EveryPieceOfTheKitIsOffByDefaultAndHasItsOwnLine)
{
    // Nothing is stored in this file first, so whatever loadAids() sets here comes from the
    // defaults.
    IniFile empty(tempPath("EMPTY.INI"));
    loadAids(empty);
    // A set drops repeats: the kit has 14 entries, so two switches sharing a key would leave 13
    // and fail the count below.
    QSet<QString> keys;
    for (Aid a : kKit) {
        const AidInfo& info = aidInfo(a);
        SCOPED_TRACE(info.key);
        EXPECT_FALSE(info.onByDefault);
        EXPECT_FALSE(aidOn(a)) << "a settings file without the key leaves it off";
        EXPECT_STRNE(info.caption, "");
        EXPECT_STRNE(info.what, "");
        keys.insert(QString::fromLatin1(info.key));
    }
    EXPECT_EQ(keys.size(), int(std::size(kKit))) << "each its own key";
    // Aid::Count has to follow ClueWindowBeside directly; an enumerator put between them fails
    // here.
    EXPECT_EQ(int(Aid::ClueWindowBeside) + 1, int(Aid::Count)) << "the kit comes last";
    // Stored on, read back on; another key is no business of the kit.
    IniFile file(tempPath("AIDS.INI"));
    storeAid(file, Aid::Pencil, true);
    // Switches set in memory are cleared before loading, so that Pencil can be on afterwards only
    // because the file said so.
    resetAids();
    loadAids(file);
    EXPECT_TRUE(aidOn(Aid::Pencil));
    EXPECT_FALSE(aidOn(Aid::Autocheck));
}

TEST_F(SolvingKitRules, MarkedCellsGoIntoOneShortValueAndBackAgain)
{
    // Columns and rows count from 1, and makeCellRef takes the column first.
    QSet<int> every;
    for (int r = 1; r <= kMaxRows; ++r)
        for (int c = 1; c <= kMaxColumns; ++c)
            every.insert(makeCellRef(c, r));
    struct Case {
        const char* name;
        QSet<int> cells;
    };
    for (const Case& k : {Case{"none", {}}, Case{"the first", {makeCellRef(1, 1)}},
                          Case{"the last", {makeCellRef(kMaxColumns, kMaxRows)}}, Case{"every cell", every}}) {
        SCOPED_TRACE(k.name);
        const QString text = cellsText(k.cells);
        EXPECT_LE(text.size(), 255) << "within what a settings value holds";
        EXPECT_EQ(cellsFromText(text), k.cells);
    }
    // Column 0, one column past the last, and row 13 are all dropped, leaving an empty text. The
    // 13 is a literal, so it is past the last row only while kMaxRows stays below 13.
    EXPECT_EQ(cellsText({makeCellRef(0, 1), makeCellRef(kMaxColumns + 1, 1), makeCellRef(1, 13)}), QString())
        << "cells outside any grid are not kept";
    // The good digits in front do not count by themselves: one foreign character empties the whole
    // result.
    EXPECT_TRUE(cellsFromText("12zz").isEmpty()) << "a value that is not ours marks nothing";
    EXPECT_EQ(cellsFromText(QString(400, QLatin1Char('f'))), every) << "digits past the grid are ignored";
}

TEST_F(SolvingKitRules, EachKindOfMarkHasItsSectionBesideTheTimes)
{
    const QString times = tempPath("PLXTIMES.INI");
    const QString puzzleA = "/puzzles/a b.plx", puzzleB = "/puzzles/b.plx";
    // The two sections get different cells for the same puzzle, so a mix-up between them would
    // show. The space in the path also has to survive as part of a key.
    storeCells(times, PencilSection, puzzleA, {makeCellRef(2, 3)});
    storeCells(times, CheckedSection, puzzleA, {makeCellRef(4, 5)});
    EXPECT_EQ(storedCells(times, PencilSection, puzzleA), QSet<int>{makeCellRef(2, 3)});
    EXPECT_EQ(storedCells(times, CheckedSection, puzzleA), QSet<int>{makeCellRef(4, 5)});
    EXPECT_TRUE(storedCells(times, RevealedSection, puzzleA).isEmpty());
    EXPECT_TRUE(storedCells(times, PencilSection, puzzleB).isEmpty());
    // Nothing to keep for a puzzle that never had a mark: the file does not grow.
    const qint64 size = QFileInfo(times).size();
    storeCells(times, PencilSection, puzzleB, {});
    EXPECT_EQ(QFileInfo(times).size(), size);
    // Marks taken away are taken away in the file too.
    storeCells(times, PencilSection, puzzleA, {});
    EXPECT_TRUE(storedCells(times, PencilSection, puzzleA).isEmpty());
    // A file that does not exist reads as no marks, like a puzzle without an entry.
    EXPECT_TRUE(storedCells(tempPath("MISSING.INI"), PencilSection, puzzleA).isEmpty());
}

} // namespace
