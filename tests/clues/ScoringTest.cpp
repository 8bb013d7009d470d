/*
 * Checks what follows when a grid is scored: the verdict, the crosses on mistakes, the
 * celebration, and the solved dialog's Cancel, Clear and Delete. The first tests call plain
 * functions on hand-made records. Those on ScoringTest drive the main window: SetUp writes a
 * solved puzzle to disk, a test opens it with solve(), queues the answers to coming boxes and
 * dialogs, then calls score(), which uses them up as it runs. Results are read from the shared
 * puzzle state, image pixels, recorded sounds and file bytes. A replaced random source and instant
 * pauses keep the celebration repeatable and quick.
 */
#include "AppFixture.h"
#include "InstantPauses.h"
#include "clues/Celebrate.h"
#include "aids/AidsController.h"
#include "puzzle/AidSwitches.h"
#include "puzzle/Checks.h"
#include "clues/OkSolved.h"
#include "clues/RemovedPuzzle.h"
#include "clues/Scoring.h"
#include "puzzle/PuzzleBuilder.h"
#include "platform/IniFile.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/Timer.h"
#include "puzzle/SettingsKeys.h"
#include "puzzle/ClueList.h"
#include "puzzle/SharedState.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <cstring>

namespace {

// Copies raw file bytes over a record, since the file is the record's memory image. The length is
// capped at the record's size, and a shorter array fills only its start.
PuzzleRecord recordFrom(const QByteArray& bytes)
{
    PuzzleRecord rec;
    std::memcpy(&rec, bytes.constData(), qMin<qsizetype>(bytes.size(), sizeof rec));
    return rec;
}

// Solves the puzzle by copying the solution into the entries. Black cells are passed over, so
// their entries stay as they were.
void fillEntries(PuzzleRecord& rec)
{
    for (int c = 1; c <= rec.columnCount; ++c)
        for (int r = 1; r <= rec.rowCount; ++r)
            if (rec.sol(c, r) != kBlackCell)
                rec.setEntry(c, r, rec.sol(c, r));
}

// The first letter cell in reading order.
CellPos firstLetterCell(const PuzzleRecord& rec)
{
    for (int r = 1; r <= rec.rowCount; ++r)
        for (int c = 1; c <= rec.columnCount; ++c)
            if (rec.sol(c, r) != kBlackCell && rec.sol(c, r) != 0)
                return {c, r};
    // Columns and rows count from 1, so a position of zeros means that no letter cell was found.
    return {};
}

// Counts its draws and the range of each; deals 1, 2, 3 ... round each range.
class CountingRandom : public RandomSource {
public:
    void seedFromClock() override { ++seeds; }
    int between1And(int n) override
    {
        // The draw is recorded before its value is worked out, so the value depends on the number
        // of draws so far over all ranges. The first draw gives 2 from a range of 8, the eighth
        // gives 1. The result lies in 1 to n, and n must not be 0.
        ranges.push_back(n);
        return int(ranges.size() % std::size_t(n)) + 1;
    }
    int seeds = 0;
    std::vector<int> ranges;
};

// An empty cell outweighs a wrong letter wherever the two stand, so the scan may not stop at the
// first mistake: 'X' followed by an empty cell is Incomplete, not Mistakes.
TEST(ScoreGrid, TheVerdictFollowsTheScan)
{
    // Three cells in a row: A, black, B.
    const struct {
        // The three values are what the solver entered; the solution is the same A, black, B in
        // each row.
        const char* what;
        std::uint8_t first, black, last;
        Verdict verdict;
    } rows[] = {
        {"all right, whatever the black cell holds", 'A', 'Z', 'B', Verdict::Solved},
        {"one wrong letter", 'X', 0, 'B', Verdict::Mistakes},
        {"wrong, then empty", 'X', 0, 0, Verdict::Incomplete},
        {"empty, then wrong", 0, 0, 'X', Verdict::Incomplete},
        {"a space is empty", ' ', 0, 'B', Verdict::Incomplete},
    };
    for (const auto& row : rows) {
        PuzzleRecord rec;
        rec.clear();
        rec.columnCount = 3;
        rec.rowCount = 1;
        rec.setSol(1, 1, 'A');
        rec.setSol(2, 1, kBlackCell);
        rec.setSol(3, 1, 'B');
        rec.setEntry(1, 1, row.first);
        rec.setEntry(2, 1, row.black);
        rec.setEntry(3, 1, row.last);
        EXPECT_EQ(scoreGrid(rec), row.verdict) << row.what;
    }
}

// clearEntries goes by what the entry holds, not by whether the solution has a black cell there.
// The record below sets the two against each other to show the difference.
TEST(ScoreGrid, ClearSkipsOnlyEntriesHoldingTheBlackCode)
{
    PuzzleRecord rec;
    rec.clear();
    // With three columns, the entry set in column 4 lies just outside the grid.
    rec.columnCount = 3;
    rec.rowCount = 1;
    rec.setSol(1, 1, kBlackCell);
    rec.setEntry(1, 1, 'Q');        // under a black cell, but not the code: cleared
    rec.setEntry(2, 1, kBlackCell);  // the code under a letter cell: kept
    rec.setEntry(3, 1, 'C');
    rec.setEntry(4, 1, 'D');         // outside the grid: not touched
    clearEntries(rec);
    EXPECT_EQ(rec.entry(1, 1), 0);
    EXPECT_EQ(rec.entry(2, 1), kBlackCell);
    EXPECT_EQ(rec.entry(3, 1), 0);
    EXPECT_EQ(rec.entry(4, 1), 'D');
}

TEST(RemovedPuzzle, TheExtensionBecomesPlBang)
{
    // Only the last extension is replaced, so "old.puzzle" keeps its first dot. A dot in a
    // folder's name is no extension: "/p.d/NAME" just gets the new one added.
    EXPECT_EQ(removedPuzzleName("/p/PUZZLE1.PLX"), "/p/PUZZLE1.PL!");
    EXPECT_EQ(removedPuzzleName("/p/old.puzzle.plx"), "/p/old.puzzle.PL!");
    EXPECT_EQ(removedPuzzleName("/p.d/NAME"), "/p.d/NAME.PL!");
}

// Gives each test an open main window, a solved puzzle on disk, a counting random source and
// pauses that end at once.
class ScoringTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        auto r = std::make_unique<CountingRandom>();
        // The raw pointer is taken before ownership moves to the celebration. It lets a test read
        // the counts, and is of use only while this source stays installed.
        random = r.get();
        installCelebrationRandom(std::move(r));
        start();
        win().show();
        solved = samplePuzzle();
        // The copy kept in solved matches the file byte for byte, so tests can compare the file
        // with it afterwards.
        fillEntries(solved);
        path = writePuzzle("PUZZLE1.PLX", solved);
    }
    void TearDown() override
    {
        // Takes the test's source out again so that the next test does not inherit it; random must
        // not be used after this.
        installCelebrationRandom(nullptr);
        AppTest::TearDown();
    }

    // Hides the base fixture's solve() to add a check of the mode. A failed ASSERT leaves only
    // this helper, and the test itself goes on.
    void solve(const QString& file)
    {
        AppTest::solve(file);
        ASSERT_EQ(PuzzleMode, Solving);
    }
    void score() { win().ScorePuzzle1->trigger(); }
    // The solved dialog will be answered with this button.
    void answerSolved(QPushButton* TOkSolvedDlg::*button, const std::function<void()>& before = {})
    {
        // The form is shown long after this function has returned, so the button and the callback
        // are captured by value. The callback runs with the dialog up and before the click, which
        // lets a test look at the grid or disturb the file at that moment.
        seam->forms.push_back([=](Form& f) {
            if (before)
                before();
            (static_cast<TOkSolvedDlg&>(f).*button)->click();
        });
    }

    // The fill of a grid cell, read near its top left corner.
    QColor cellColour(int c, int r)
    {
        // Two pixels in from the corner misses both the outline and the letter. Columns and rows
        // count from 1, so cell 1,1 is read at gridLeft + 2, gridTop + 2.
        return win().GridImage->image().pixelColor(gridLeft + (c - 1) * cellSize + 2, gridTop + (r - 1) * cellSize + 2);
    }
    // The colours inside an acrostic-strip cell.
    QSet<QRgb> stripCell(int clue)
    {
        // The loops leave out the cell's border pixels, so the outline's colour does not get into
        // the set.
        const QImage& img = win().AcrosticInputBox->image();
        QSet<QRgb> out;
        for (int y = 1; y < cellSize - 1; ++y)
            for (int x = stripLeft + (clue - 1) * cellSize + 1; x < stripLeft + clue * cellSize; ++x)
                out.insert(img.pixel(x, y));
        return out;
    }
    // Letters on the strip are navy, so one pixel of that colour is taken as a letter.
    bool stripShowsLetter(int clue) { return stripCell(clue).contains(QColor(0, 0, 128).rgb()); }

    // Grid cells with red in them, from the grid image.
    std::vector<CellPos> crossedCells()
    {
        // Cells come out row by row. The scan of a cell starts one pixel inside it, past the
        // outline, and ends at the first red pixel.
        std::vector<CellPos> out;
        const QImage& img = win().GridImage->image();
        for (int r = 1; r <= puzzle.rowCount; ++r)
            for (int c = 1; c <= puzzle.columnCount; ++c) {
                const int x0 = gridLeft + (c - 1) * cellSize, y0 = gridTop + (r - 1) * cellSize;
                bool red = false;
                for (int y = y0 + 1; y < y0 + cellSize && !red; ++y)
                    for (int x = x0 + 1; x < x0 + cellSize && !red; ++x)
                        red = img.pixelColor(x, y) == QColor(255, 0, 0);
                if (red)
                    out.push_back({c, r});
            }
        return out;
    }

    CountingRandom* random = nullptr;
    // Built with the fixture and destroyed after TearDown, so its hook covers the start of the
    // program and its closing as well.
    InstantPauses pauses;
    PuzzleRecord solved;
    QString path;
};

TEST_F(ScoringTest, AnIncompleteGridIsReportedAndNothingElseChanges)
{
    // One empty cell in an otherwise solved grid is enough for the incomplete verdict.
    PuzzleRecord rec = solved;
    const CellPos first = firstLetterCell(rec);
    rec.setEntry(first.col, first.row, 0);
    solve(writePuzzle("PUZZLE1.PLX", rec));
    cursorCol = std::int16_t(first.col);
    cursorRow = std::int16_t(first.row);
    win().HighlightRun(cursorCol, cursorRow, QColor(255, 255, 0));
    win().ClueList->setCurrentRow(1);
    QColor runDuringBox;
    // The colour has to be sampled while the box is up, because the highlight is back by the time
    // score() returns.
    seam->whileMessageShown = [&](const auto&) { runDuringBox = cellColour(first.col, first.row); };
    score();
    EXPECT_EQ(seam->messageTexts(), QStringList{"Puzzle is not completed!"});
    EXPECT_EQ(seam->messages.at(0).caption, "Palimphrase");
    EXPECT_EQ(seam->messages.at(0).icon, MsgIcon::Warning);
    EXPECT_EQ(seam->messages.at(0).buttons, MsgButtons::Ok);
    // The cursor's run is white while the box is up, the cursor itself kept,
    // and highlighted again once the box has closed; the clue list has no selection.
    EXPECT_EQ(runDuringBox, QColor(255, 255, 255));
    EXPECT_EQ(cellColour(first.col, first.row), QColor(255, 255, 0));
    EXPECT_EQ(cursorCol, first.col);
    EXPECT_TRUE(win().ClueList->selectedItems().isEmpty());
    EXPECT_EQ(win().ClueList->currentRow(), -1);
    EXPECT_TRUE(sounds->calls.isEmpty());
    EXPECT_TRUE(seam->formsShown.empty());
    // Scoring an unfinished puzzle writes nothing to its file.
    EXPECT_EQ(readBytes(path), recordBytes(rec));
}

TEST_F(ScoringTest, OneWrongLetterShowsOneRedCrossOnRequest)
{
    PuzzleRecord rec = solved;
    const CellPos first = firstLetterCell(rec);
    // The letter put in must differ from the solution's letter at this cell, or the grid would
    // count as solved.
    rec.setEntry(first.col, first.row, 'Q');
    const QString wrong = writePuzzle("WRONG.PLX", rec);
    for (const bool sure : {true, false})
        for (const bool withSound : {true, false}) {
            SCOPED_TRACE(QString("yes %1, sounds %2").arg(sure).arg(withSound).toStdString());
            soundsOn = withSound;
            solve(wrong);
            // Messages and sounds from opening the puzzle are dropped here, so index 0 below is
            // the box that scoring shows. The answer is queued after the clearing.
            seam->clear();
            sounds->calls.clear();
            seam->answers.push_back(sure ? ModalResult::Yes : ModalResult::No);
            score();
            EXPECT_EQ(seam->messageTexts(), QStringList{"Do you want to see your mistakes?"});
            EXPECT_EQ(seam->messages.at(0).caption, "Oops!");
            EXPECT_EQ(seam->messages.at(0).icon, MsgIcon::Question);
            EXPECT_EQ(seam->messages.at(0).buttons, MsgButtons::YesNo);
            EXPECT_EQ(sounds->calls, withSound ? QStringList{"async PLXSFX3.WAV"} : QStringList{});
            if (sure)
                EXPECT_EQ(crossedCells(), std::vector<CellPos>{first});
            else
                EXPECT_TRUE(crossedCells().empty());
            // The pen is as it was, and the next paint takes the crosses away.
            EXPECT_EQ(win().GridImage->canvas().pen.width, 1);
            // The crosses are drawn straight onto the image and are not part of what the box
            // paints, so a repaint is enough to remove them.
            win().GridImage->repaintBox();
            EXPECT_TRUE(crossedCells().empty());
        }
}

TEST_F(ScoringTest, TheCelebrationRunsItsBatchesAfterASaveTooAndAlwaysStopsTheSound)
{
    int hourglass = 0;
    // The case without the key must come first: the second pass writes the setting, and it stays
    // written.
    for (const bool soundCard : {false, true}) {
        SCOPED_TRACE(soundCard ? "SoundCard=1" : "no SoundCard key");
        if (soundCard)
            settings->writeInteger(SettingsKeys::PalimpxWin, SettingsKeys::SoundCard, 1);
        solve(path);
        win().Save1->trigger();  // leaves Timer1 at 1000 ms
        // The save has recorded a pause and may leave other traces, so the counts start again from
        // zero here.
        pauses.intervals.clear();
        random->ranges.clear();
        random->seeds = 0;
        sounds->calls.clear();
        seam->clear();
        hourglass = 0;
        pauses.during = [&] {
            const QCursor* c = QApplication::overrideCursor();
            // Counts the pauses during which the wait cursor is up; the total must equal the
            // number of pauses, so the hourglass lasts through the whole celebration.
            hourglass += c && c->shape() == Qt::WaitCursor;
        };
        answerSolved(&TOkSolvedDlg::CancelBtn);
        score();
        // 112 pauses of 25 ms make 2.8 seconds. Had the 1000 ms left by the save been kept, the
        // intervals would show it.
        EXPECT_EQ(pauses.intervals, QList<int>(112, 25));
        EXPECT_EQ(hourglass, 112);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(random->seeds, 1);
        // Each pick takes three draws. 1120 picks over 112 pauses are ten to a pause, and 3360
        // draws in all.
        ASSERT_EQ(random->ranges.size(), 1120u * 3);
        bool order = true;
        // The draws of a pick must come as row, column, colour. A swapped row and column would
        // show as ranges in the wrong places when the grid is not square.
        for (std::size_t i = 0; i < random->ranges.size(); i += 3)
            order = order && random->ranges[i] == puzzle.rowCount && random->ranges[i + 1] == puzzle.columnCount
                    && random->ranges[i + 2] == 8;
        EXPECT_TRUE(order);
        // The stop is sent even when no loop was started.
        EXPECT_EQ(sounds->calls, soundCard ? QStringList({"loop PLXSFX1.WAV", "stop"}) : QStringList{"stop"});
        EXPECT_EQ(seam->formsShown, std::vector<QString>{"TOkSolvedDlg"});
        // Cancel: file, mode and menu as they were.
        EXPECT_EQ(readBytes(path), recordBytes(solved));
        EXPECT_EQ(PuzzleMode, Solving);
        EXPECT_TRUE(win().ScorePuzzle1->isEnabled());
        EXPECT_TRUE(win().Save1->isEnabled());
        EXPECT_EQ(win().windowTitle(), "Palimphrase - PUZZLE1.PLX");
        EXPECT_TRUE(seam->messages.empty());
    }
}

// A fixed draw for the celebration: every pick lands on one cell, in colour 6 (maroon).
class OneCell : public RandomSource {
public:
    // Must be set to a cell inside the grid before the celebration runs, since the draws ignore
    // the range asked for.
    CellPos cell;
    int draw = 0;
    void seedFromClock() override {}
    int between1And(int) override
    {
        // Follows the order of the celebration's draws: 0 gives the row, 1 the column, 2 the
        // colour, and 3 the row again. One draw more or fewer in a pick would shift the rest.
        const int k = draw++ % 3;
        return k == 0 ? cell.row : k == 1 ? cell.col : 6;
    }
};

TEST_F(ScoringTest, ThePicksDrawLettersInTheTableColours)
{
    // A fixed draw: every pick lands on the first letter cell, colour 6 (maroon).
    auto r = std::make_unique<OneCell>();
    // The cell is set and copied before the source is handed over, as r is empty after the move.
    r->cell = firstLetterCell(solved);
    const CellPos cell = r->cell;
    // Replaces the counting source from SetUp, so the fixture's random is not to be used in this
    // test.
    installCelebrationRandom(std::move(r));
    solve(path);
    answerSolved(&TOkSolvedDlg::CancelBtn);
    score();
    EXPECT_EQ(celebrationColour(1), QColor(255, 0, 0));
    EXPECT_EQ(celebrationColour(8), QColor(0, 0, 255));
    EXPECT_EQ(win().GridImage->canvas().font.color, celebrationColour(6));
    const QImage& img = win().GridImage->image();
    int maroon = 0, navy = 0;
    // Looks at the grid area only. The drawn letters outlast the closed dialog, because Cancel
    // does not repaint them away.
    for (int y = gridTop; y < gridTop + puzzle.rowCount * cellSize; ++y)
        for (int x = gridLeft; x < gridLeft + puzzle.columnCount * cellSize; ++x) {
            const QColor px = img.pixelColor(x, y);
            // Integer division turns a pixel into a cell counted from 0, hence the minus 1 on the
            // other side.
            const bool inCell = (x - gridLeft) / cellSize == cell.col - 1 && (y - gridTop) / cellSize == cell.row - 1;
            // A maroon pixel outside the picked cell adds 1000, so a single stray one breaks the
            // upper limit below, while pixels inside add 1 each.
            if (px == QColor(128, 0, 0))
                maroon += inCell ? 1 : 1000;
            if (px == QColor(0, 0, 128) && inCell)
                ++navy;
        }
    EXPECT_GT(maroon, 0);
    EXPECT_LT(maroon, 1000);  // only the picked cell changed colour
    // The new letter must cover the old one completely, leaving no navy pixel in the cell.
    EXPECT_EQ(navy, 0);
}

TEST_F(ScoringTest, OverLabelledCellsTheCelebrationRecoloursOnlyTheLetters)
{
    // Every pick lands on a cell of a clue's answer, in maroon.
    auto r = std::make_unique<OneCell>();
    // Both loop conditions test the column, so the search ends at the first cell that belongs to a
    // clue; column 0 means none found yet.
    for (int row = 1; row <= solved.rowCount && r->cell.col == 0; ++row)
        for (int col = 1; col <= solved.columnCount && r->cell.col == 0; ++col)
            if (clueOfCell(solved, col, row) != 0)
                r->cell = {col, row};
    ASSERT_NE(r->cell.col, 0) << "a cell of a clue's answer";
    const CellPos cell = r->cell;
    installCelebrationRandom(std::move(r));
    // The aids are switched on before the puzzle is opened, so its first painting already has
    // labels.
    setAidOn(Aid::ClueLetters, true);
    setAidOn(Aid::ActiveClueTint, true);
    win().Aids->AidsChanged();
    solve(path);
    // The cell's clue tinted, the cursor taken away again by a click beside the grid.
    const auto click = [&](int x, int y) { QTest::mouseClick(win().GridImage, Qt::LeftButton, {}, QPoint(x, y)); };
    // The first click puts the cursor in the cell and tints its clue. The second, outside the
    // grid, removes the cursor but leaves the tint, so that no cursor highlight disturbs the
    // comparison.
    click(gridLeft + (cell.col - 1) * cellSize + cellSize / 2, gridTop + (cell.row - 1) * cellSize + cellSize / 2);
    click(2, 2);
    ASSERT_EQ(cursorCol, 0);
    ASSERT_NE(tintedClue, 0);
    // A deep copy is needed, as the celebration goes on drawing into the same image.
    const QImage before = win().GridImage->image().copy();
    QImage during;
    // Taken while the solved dialog is up: the celebration has finished drawing and no answer has
    // changed the grid yet.
    answerSolved(&TOkSolvedDlg::CancelBtn, [&] { during = win().GridImage->image().copy(); });
    score();
    ASSERT_FALSE(during.isNull());
    // In the picked cell only the navy letter turned maroon: its labels and its tint stay.
    int recoloured = 0, other = 0;
    const int x0 = gridLeft + (cell.col - 1) * cellSize, y0 = gridTop + (cell.row - 1) * cellSize;
    for (int y = y0; y <= y0 + cellSize; ++y)
        for (int x = x0; x <= x0 + cellSize; ++x) {
            if (during.pixel(x, y) == before.pixel(x, y))
                continue;
            // Only a change from exactly navy to exactly maroon counts as recolouring. A label or
            // tint painted over, or a blended edge pixel, lands in the other counter.
            const bool letter = QColor(before.pixel(x, y)) == QColor(0, 0, 128)
                && QColor(during.pixel(x, y)) == QColor(128, 0, 0);
            ++(letter ? recoloured : other);
        }
    EXPECT_GT(recoloured, 0);
    EXPECT_EQ(other, 0);
}

TEST_F(ScoringTest, ClearEmptiesTheGridAndRewritesTheFile)
{
    solve(path);
    // Set by hand so that the check below shows that Clear resets it.
    puzzleModified = true;
    answerSolved(&TOkSolvedDlg::ClearBtn);
    score();
    const PuzzleRecord onDisk = recordFrom(readBytes(path));
    // The expected file is the solved record with its entries emptied; comparing whole records
    // also shows that clues and solution survive.
    PuzzleRecord expected = solved;
    clearEntries(expected);
    EXPECT_EQ(readBytes(path), recordBytes(expected));
    EXPECT_EQ(onDisk.clueDefinition(1), "Definite article");
    EXPECT_FALSE(puzzleModified);
    EXPECT_EQ(PuzzleMode, Solving);
    // The repainted grid shows no letter: only white, black and outline pixels in it.
    const QImage& img = win().GridImage->image();
    bool lettersLeft = false;
    for (int y = gridTop; y <= gridTop + puzzle.rowCount * cellSize; ++y)
        for (int x = gridLeft; x <= gridLeft + puzzle.columnCount * cellSize; ++x) {
            const QColor px = img.pixelColor(x, y);
            // Letters are the only thing here drawn in another colour, so one pixel that is
            // neither white nor black gives a leftover letter away.
            lettersLeft = lettersLeft || (px != Qt::white && px != Qt::black);
        }
    EXPECT_FALSE(lettersLeft);
    seam->clear();
    // Scoring again proves that the entries in memory are empty too, not only those in the file
    // and on the screen.
    score();
    EXPECT_EQ(seam->messageTexts(), QStringList{"Puzzle is not completed!"});
}

TEST_F(ScoringTest, AClearThatCannotWriteKeepsTheSolvedGrid)
{
    solve(path);
    // The file vanishes after the grid was judged solved and just before Clear is pressed, so the
    // failure falls in the write itself.
    answerSolved(&TOkSolvedDlg::ClearBtn, [&] { QFile::remove(path); });
    score();
    EXPECT_EQ(seam->messageTexts(), QStringList{"File not found"});
    EXPECT_EQ(seam->messages.at(0).caption, "Plxwdemo");
    // The entries may be given up only once the file is written; after a failure the solver still
    // has the solved grid, and no new file is made.
    EXPECT_EQ(recordBytes(puzzle), recordBytes(solved));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(ScoringTest, DeleteKeepsThePuzzleUnderPlBangAndMarksTheWindow)
{
    solve(path);
    answerSolved(&TOkSolvedDlg::DeleteBtn);
    score();
    const QString removed = tempPath("PUZZLE1.PL!");
    EXPECT_FALSE(QFile::exists(path));
    // The puzzle is kept whole under the new name, entries included.
    EXPECT_EQ(readBytes(removed), recordBytes(puzzle));
    EXPECT_EQ(PuzzleMode, Deleted);
    EXPECT_FALSE(puzzleModified);
    EXPECT_EQ(win().BylinePanel->caption(), "!!! DELETED !!!");
    EXPECT_EQ(win().BylinePanel->fontColor(), QColor(255, 0, 0));
    EXPECT_EQ(win().windowTitle(), "Palimphrase");
    // With the file gone from its name, nothing that would save, print, score or reload it may
    // stay available.
    for (QAction* a : {win().Save1, win().Print1, win().ScorePuzzle1, win().ReverttoSaved1})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{win().UpdateBtn, win().CheatBtn, win().ClueList,
                                                      win().AcrosticPanel})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(seam->messages.empty());

    // A Solve that fails leaves the removed puzzle on screen, and reads nothing back.
    const PuzzleRecord shown = puzzle;
    const QString shortFile = tempPath("SHORT.PLX");
    // A hundred bytes are too few for a record, so the load fails after the file was chosen.
    writeBytes(shortFile, recordBytes(samplePuzzle()).left(100));
    seam->files.push_back(shortFile);
    win().Solve1->trigger();
    EXPECT_EQ(seam->messageTexts(), QStringList{"Puzzle invalid or corrupt!"});
    // The failed load must not leave part of the short file in the puzzle on screen.
    EXPECT_EQ(recordBytes(puzzle), recordBytes(shown));
    EXPECT_EQ(PuzzleMode, Deleted);
    EXPECT_EQ(win().BylinePanel->caption(), "!!! DELETED !!!");

    // Another puzzle to solve brings the controls back.
    solve(writePuzzle("OTHER.PLX", samplePuzzle()));
    // Controls disabled by the deletion are not left off for the next puzzle, and the byline gets
    // its navy back.
    for (QWidget* w : std::initializer_list<QWidget*>{win().UpdateBtn, win().CheatBtn, win().ClueList,
                                                      win().AcrosticPanel})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(win().BylinePanel->fontColor(), QColor(0, 0, 128));
}

TEST_F(ScoringTest, DeleteNeverReplacesAnEarlierRemovedPuzzle)
{
    const QString removed = tempPath("PUZZLE1.PL!");
    PuzzleRecord earlier = samplePuzzle();
    // A different clue text makes the two records tell apart, so an overwritten file would be
    // noticed.
    earlier.setClueDefinition(1, "The earlier one");
    writeBytes(removed, recordBytes(earlier));
    solve(path);
    // Shows that a failed Delete leaves the modified flag alone, where a successful one resets it.
    puzzleModified = true;
    answerSolved(&TOkSolvedDlg::DeleteBtn);
    score();
    EXPECT_EQ(seam->messageTexts(), QStringList{"File access denied"});
    EXPECT_EQ(seam->messages.at(0).caption, "Plxwdemo");
    EXPECT_EQ(readBytes(removed), recordBytes(earlier));
    // Both files must survive: the earlier one under the removed name and ours under its own.
    EXPECT_EQ(readBytes(path), recordBytes(puzzle));
    EXPECT_EQ(PuzzleMode, Solving);
    EXPECT_TRUE(puzzleModified);
    EXPECT_EQ(win().windowTitle(), "Palimphrase - PUZZLE1.PLX");
    EXPECT_TRUE(win().ScorePuzzle1->isEnabled());
}

TEST_F(ScoringTest, APuzzleClosedDuringTheCelebrationEndsIt)
{
    const QString other = writePuzzle("OTHER.PLX", samplePuzzle());
    // Three ways in which the puzzle being celebrated can stop being the solved one on screen.
    const struct {
        const char* what;
        std::function<void()> close;
    } rows[] = {
        {"another puzzle solved", [&] { seam->files.push_back(other); win().Solve1->trigger(); }},
        {"the window closed", [&] { win().close(); }},
        {"a letter changed", [&] {
             // Changes the shared record directly and not through the window, so the celebration
             // has to notice it from the grid itself. The file is untouched, and the next solve()
             // would read it afresh.
             const CellPos first = firstLetterCell(puzzle);
             puzzle.setEntry(first.col, first.row, 'Q');
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        solve(path);
        seam->clear();
        sounds->calls.clear();
        pauses.intervals.clear();
        pauses.during = [&] {
            // InstantPauses records an interval before it calls this, so the size is 5 within the
            // fifth pause.
            if (pauses.intervals.size() == 5)
                row.close();
        };
        score();
        // The callback refers to this loop's row, so it must not stay installed past the
        // iteration.
        pauses.during = nullptr;
        // No sixth pause may follow, and with no dialog shown the file cannot have been cleared or
        // deleted. The sound and the wait cursor still have to be cleaned up on this way out.
        EXPECT_EQ(pauses.intervals.size(), 5);
        EXPECT_TRUE(seam->formsShown.empty());
        EXPECT_EQ(sounds->calls.last(), "stop");
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(QFile::exists(path));
        // Undoes the closing of the window for the next row; the settings are opened again if the
        // close let go of them.
        win().show();
        if (!settings)
            settings = std::make_unique<IniFile>(settingsPath());
    }
}

TEST_F(ScoringTest, ASaveDuringTheCelebrationDoesNotStretchIt)
{
    solve(path);
    pauses.during = [&] {
        // Fires once only: the save's own pause is recorded as the fourth, so the nested call
        // finds a size of 4 and does nothing.
        if (pauses.intervals.size() == 3)
            win().Save1->trigger();
    };
    answerSolved(&TOkSolvedDlg::CancelBtn);
    score();
    // 112 pauses of the celebration and one of the save. The save's comes at index 3, right after
    // the third was recorded, and the celebration then goes on at 25 ms.
    QList<int> expected(113, 25);
    expected[3] = 1000;  // the Save's own pause, inside the celebration's third
    EXPECT_EQ(pauses.intervals, expected);
    EXPECT_EQ(seam->formsShown, std::vector<QString>{"TOkSolvedDlg"});
}

TEST_F(ScoringTest, TheSolvedDialogClosesOnlyByItsButtonsOrEscape)
{
    solve(path);
    seam->forms.push_back([](Form& f) {
        auto& d = static_cast<TOkSolvedDlg&>(f);
        // The queued handler stands in for the user, so it shows the form itself. A plain close is
        // turned down and leaves the dialog visible, while Escape closes it with the result of
        // Cancel.
        d.show();
        d.close();
        EXPECT_TRUE(d.isVisible());
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    });
    score();
    EXPECT_EQ(OkSolvedDlg->modalResult(), ModalResult::Cancel);
    EXPECT_EQ(PuzzleMode, Solving);
    EXPECT_EQ(readBytes(path), recordBytes(solved));
}

TEST_F(ScoringTest, ClearAlsoEmptiesTheClueListAndTheStrip)
{
    solve(path);
    // Without a letter here to begin with, its absence after Clear would prove nothing.
    ASSERT_TRUE(stripShowsLetter(1));
    answerSolved(&TOkSolvedDlg::ClearBtn);
    score();
    ASSERT_EQ(win().ClueList->count(), 3);
    EXPECT_EQ(win().ClueList->item(0)->text(), clueListLine(puzzle, 1));
    for (int i = 0; i < 3; ++i) {
        const QString line = win().ClueList->item(i)->text();
        // Only the part from the five spaces on is searched, because the clue's own text before it
        // may hold capitals.
        EXPECT_FALSE(line.mid(line.indexOf("     ")).contains(QRegularExpression("[A-Z]"))) << line.toStdString();
        EXPECT_FALSE(stripShowsLetter(i + 1)) << "strip cell " << i + 1;
    }
}

TEST_F(ScoringTest, RevertTakesTheTypedLettersOffTheStripAndTheClueList)
{
    PuzzleRecord empty = solved;
    // The saved file has no letters, so whatever shows after the revert would be left over from
    // typing.
    clearEntries(empty);
    solve(writePuzzle("EMPTY.PLX", empty));
    const CellPos first = AnswerCell(puzzle, 101);
    // Clicks the middle of the cell to put the cursor there; the typed key then goes to the
    // window, which enters it at the cursor.
    QTest::mouseClick(win().GridImage, Qt::LeftButton, {},
                      QPoint(gridLeft + (first.col - 1) * cellSize + cellSize / 2,
                             gridTop + (first.row - 1) * cellSize + cellSize / 2));
    QTest::keyClick(&win(), Qt::Key_T);
    ASSERT_EQ(puzzle.entry(first.col, first.row), 'T');
    // The button carries the typed letter to the strip, so there is something for the revert to
    // take away.
    win().UpdateBtn->click();
    ASSERT_TRUE(stripShowsLetter(1));
    win().ReverttoSaved1->trigger();
    EXPECT_EQ(puzzle.entry(first.col, first.row), 0);
    EXPECT_FALSE(stripShowsLetter(1));
    // The answer is back to blanks in the list, as it is in the file.
    EXPECT_TRUE(win().ClueList->item(0)->text().endsWith("     __ "));
}

TEST_F(ScoringTest, TheCursorRunShowsAgainWhenTheVerdictHasBeenRead)
{
    PuzzleRecord wrong = solved;
    const CellPos first = firstLetterCell(wrong);
    wrong.setEntry(first.col, first.row, 'Q');
    const QString wrongPath = writePuzzle("WRONG.PLX", wrong);
    const QColor yellow(255, 255, 0);
    // The cursor on the last letter cell of the first row, away from the wrong letter.
    int last = puzzle.columnCount;
    // Each row names the file to open, queues its own answer, and gives the number of crosses
    // expected afterwards.
    const struct {
        const char* what;
        QString file;
        std::function<void()> answer;
        int crosses;  // -1: the celebration's letters are on the grid
    } rows[] = {
        {"mistakes, not shown", wrongPath, [&] { seam->answers.push_back(ModalResult::No); }, 0},
        {"mistakes, shown", wrongPath, [&] { seam->answers.push_back(ModalResult::Yes); }, 1},
        {"solved, Cancel", path, [&] { answerSolved(&TOkSolvedDlg::CancelBtn); }, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        solve(row.file);
        // Walks left over black cells to the last letter cell of row 1. The files share one
        // layout, so the column found first holds for the later rows as well.
        while (puzzle.sol(last, 1) == kBlackCell)
            --last;
        cursorCol = std::int16_t(last);
        cursorRow = 1;
        win().HighlightRun(cursorCol, cursorRow, yellow);
        // Must run before score(), which takes the queued answer while its box or dialog is up.
        row.answer();
        score();
        EXPECT_EQ(cellColour(last, 1), yellow);
        if (row.crosses >= 0) {
            EXPECT_EQ(int(crossedCells().size()), row.crosses);
        }
    }
    // A removed puzzle takes no more keys: no cursor is shown on it.
    solve(path);
    // The cursor is placed as before, so the missing highlight comes from the deletion and not
    // from a missing cursor.
    cursorCol = std::int16_t(last);
    cursorRow = 1;
    answerSolved(&TOkSolvedDlg::DeleteBtn);
    score();
    EXPECT_EQ(PuzzleMode, Deleted);
    EXPECT_NE(cellColour(last, 1), yellow);
}

TEST_F(ScoringTest, AltCPressesClearAndEscCancels)
{
    solve(path);
    // What the dialog holds is made when it is first shown; this looks before.
    OkSolvedDlg->createControls();
    // The ampersand makes C the mnemonic that the Alt+C below relies on.
    EXPECT_EQ(OkSolvedDlg->ClearBtn->text(), "&Clear");
    EXPECT_EQ(OkSolvedDlg->CancelBtn->text(), "Cancel");
    seam->forms.push_back([](Form& f) {
        f.show();
        f.activateWindow();
        // Qt delivers a mnemonic only in the active window, so the key must wait for the
        // activation.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(&f, Qt::Key_C, Qt::AltModifier);
        // A mnemonic animates the click: the press lands a moment later.
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.modalResult() != ModalResult::None; }, 2000));
    });
    score();
    // The result and the emptied file together show that the key did the same as a click on Clear.
    EXPECT_EQ(OkSolvedDlg->modalResult(), ModalResult::Clear);
    PuzzleRecord expected = solved;
    clearEntries(expected);
    EXPECT_EQ(readBytes(path), recordBytes(expected));
}

} // namespace
