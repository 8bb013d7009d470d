/*
 * Drives the construction assistant through the real main window: a test opens a record, which
 * becomes the global puzzle, clicks cells, strips and buttons, then compares the panel's texts and
 * the whole record. Small word lists in a temporary folder make the possible fills known
 * beforehand. A search runs on its own thread and its result waits in the event queue, so the test
 * decides when it lands: fill() takes it in at once, searchEndsUnseen() leaves it waiting while
 * something else happens. Dialogs, messages and forms are answered through seam, whose queues must
 * be filled before the command that shows them.
 */
#include "InputFixture.h"
#include "puzzle/Answers.h"
#include "puzzle/Acrostic.h"
#include "assist/AssistController.h"
#include "assist/AssistData.h"
#include "assist/CbcLibrary.h"
#include "puzzle/CellChoice.h"
#include "assist/ConstructionAssistant.h"
#include "assist/FillWorker.h"
#include "assist/Glosses.h"
#include "assist/LetterPool.h"
#include "assist/WordList.h"
#include "clues/Autoclue.h"
#include "app/Windows.h"
#include "platform/Panel.h"
#include "platform/SystemMetrics.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <cstring>
#include <functional>
#include <map>
#include <set>

namespace {

// T H E # C A T # S A T / O N # T H E # E A R / T H, clues T, C, S.
const QStringList kRows{"THE#CAT#SAT", "ON#THE#EART", "H##########"};
// Positions are column, then row, both from 1; # is a black cell and takes up a column like a
// letter.
const std::vector<CellPos> kFirsts{{1, 1}, {5, 1}, {9, 1}};

// C A T # T E N # D O G: the free letters A T E N O G over clues C, T, D fill
// three ways with this list: CAT TEN DOG, CAT TOG DEN, COT TEN DAG.
const QStringList kSmallRows{"CAT#TEN#DOG"};
const std::vector<CellPos> kSmallFirsts{{1, 1}, {5, 1}, {9, 1}};
// One lower case word to a line, as the word files have it. The pool's single A, E and O limit the
// fills: COT with TOG would need two O's and CAT with DAG two A's, so changing this list or the
// grid changes the fills that the tests expect.
const char* const kSmallWords = "cat\nten\ndog\ntog\nden\ncot\ndag\n";

bool sameRecord(const PuzzleRecord& a, const PuzzleRecord& b)
{
    // The comparison is of raw bytes, so a change in any field counts, not just in the answers. It
    // works only as long as the record holds its data in itself, without pointers to storage
    // elsewhere.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Clues without a first letter are left out, so an index is a clue number less one only where
// every clue has its first letter, as in the small grids: there index 0 is clue A.
std::vector<std::string> answersOf(const PuzzleRecord& rec)
{
    std::vector<std::string> out;
    for (int clue : cluesWithFirstLetter(rec))
        out.push_back(answerText(rec, clue));
    return out;
}

class AssistantTest : public InputTest {
protected:
    void TearDown() override
    {
        // The order matters: the search is ended while its panel still exists, then the windows
        // go, and the data folders are put back last. The folders are set for the whole program,
        // so the next test would otherwise start with this one's word list.
        if (windows && win().Assist->panel())
            win().Assist->panel()->waitForSearch();
        windows.reset();
        setAssistDataFolders(WordList::defaultFolder(), Glosses::defaultFolder());
        InputTest::TearDown();
    }
    // The panel, opened from the menu when it is not open yet.
    TConstructionAssistant& assistant()
    {
        // The menu item is a toggle: triggering it while the panel is open would close it.
        if (!win().Assist->panel() || !win().Assist->panel()->isVisible())
            win().ConstructionAssistant1->trigger();
        // An ASSERT cannot stand in a function that returns a value, so a missing panel is only
        // reported here before it is used.
        EXPECT_NE(win().Assist->panel(), nullptr);
        return *win().Assist->panel();
    }
    // The middle of the clue's cell on the strip. Clues count from 1, so clue 1 is half a cell in
    // from stripLeft.
    int stripX(int clue) const { return stripLeft + (clue - 1) * cellSize + cellSize / 2; }
    QListWidgetItem* suggestion(const QString& word)
    {
        // The item belongs to the list, so a test asks for it again after anything that may refill
        // the list. Going through assistant() also opens the panel if it is closed.
        const auto found = assistant().SuggestionList->findItems(word, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }
    // The small list above as the assistant's word list; no glosses unless asked for.
    void useSmallWords(const QString& glosses = {})
    {
        QDir().mkpath(tempPath("words"));
        QFile f(tempPath("words/english-words.10"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kSmallWords);
        f.close();
        // The folder no-glosses is never made, so without an argument the assistant finds no
        // glosses at all.
        setAssistDataFolders(tempPath("words"), glosses.isEmpty() ? tempPath("no-glosses") : glosses);
    }
    // Waits for the search's thread but leaves its result in the queue, so
    // that the test can change the puzzle before the result arrives.
    void searchEndsUnseen()
    {
        // wait() blocks this thread without running its event loop, so whatever the worker has
        // posted stays in the queue until waitForSearch() or processEvents() takes it out. The
        // workers are found as children of the panel.
        for (FillWorker* w : assistant().findChildren<FillWorker*>())
            w->wait();
    }
    // Autofill clicked and its result taken in.
    void fill(QPushButton* button)
    {
        button->click();
        assistant().waitForSearch();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_FALSE(assistant().searching());
    }
    QString refusedFile() const { return RefusedWords::pathBeside(settingsPath()); }
    // A word list of the words given at each level; no glosses.
    void useWordsByLevel(const std::map<int, const char*>& levels)
    {
        QDir().mkpath(tempPath("levels"));
        // The level is the ending of the file's name. Each file is closed at the end of its pass,
        // so all the words are on disk before the folders are switched.
        for (const auto& [level, words] : levels) {
            QFile f(tempPath(QStringLiteral("levels/english-words.%1").arg(level)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(words);
        }
        setAssistDataFolders(tempPath("levels"), tempPath("no-glosses"));
    }
    // A pool whose cheapest fill the optimising search does not prove within
    // seconds, its letters ready to be given to clues.
    void newHardPuzzle()
    {
        newPuzzle("It is a truth universally acknowledged, that a single man in possession of a good fortune, must be "
                  "in want of a wife. However little known the feelings or views of such a man may be on his first "
                  "entering a neighbourhood",
                  "AUSTEN ON MARRIAGE");
        win().AcrosticBtn->click();
    }
    // Takes in events while the search runs, until done() or 30 s.
    void waitWhileSearching(const std::function<bool()>& done)
    {
        QElapsedTimer waited;
        waited.start();
        // The loop ends on whichever comes first: the condition, the end of the search, or the
        // time limit. It does not tell which, so callers check the condition again. Each round
        // handles events for about 20 ms at most, which is how results from the worker get in.
        while (!done() && assistant().searching() && waited.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
};

int definedClues(const PuzzleRecord& rec)
{
    int n = 0;
    for (int clue = 1; clue <= clueCountOf(rec); ++clue)
        n += !rec.clueDefinition(clue).isEmpty();
    return n;
}

// The answers still without a definition, for a failure's message.
std::string undefinedAnswers(const PuzzleRecord& rec)
{
    std::string out;
    for (int clue = 1; clue <= clueCountOf(rec); ++clue)
        if (rec.clueDefinition(clue).isEmpty())
            out += ' ' + answerText(rec, clue);
    return out;
}

bool dataFound()
{
    // This reads the data from the folders set at the moment, so it tells what is installed only
    // in a test that has not yet switched to folders of its own.
    return !assistData().words.empty() && !assistData().glosses.empty();
}

} // namespace

TEST_F(AssistantTest, IsOfferedOnlyWhileConstructingAndHidesForSolving)
{
    EXPECT_FALSE(win().ConstructionAssistant1->isEnabled());
    open(gridRecord(kRows, kFirsts));
    EXPECT_TRUE(win().ConstructionAssistant1->isEnabled());
    // The reference is used after every closing below, so closing must only hide the panel and
    // keep the object.
    TConstructionAssistant& a = assistant();
    EXPECT_TRUE(a.isVisible());
    EXPECT_TRUE(win().ConstructionAssistant1->isChecked());
    EXPECT_EQ(a.window(), &win()) << "a panel of the main window, not a window of its own";
    // Its own close button, and the menu item, close and open it.
    a.CloseBtn->click();
    EXPECT_FALSE(a.isVisible());
    EXPECT_FALSE(win().ConstructionAssistant1->isChecked());
    win().ConstructionAssistant1->trigger();
    EXPECT_TRUE(a.isVisible());
    win().ConstructionAssistant1->trigger();
    EXPECT_FALSE(a.isVisible());
    // Opened once more, so that there is a visible panel for solve() to hide.
    win().ConstructionAssistant1->trigger();
    solve(gridRecord(kRows, kFirsts));
    EXPECT_FALSE(win().ConstructionAssistant1->isEnabled());
    EXPECT_FALSE(a.isVisible()) << "the pool would give the answers away";
}

TEST_F(AssistantTest, ThePoolAndTheAnswersFollowEveryClickAtOnce)
{
    useSmallWords();
    // The grid has 10 letters, and three of them are first letters, which leaves 7 free. The X in
    // column 12 fits no word of the list, which the last steps need.
    open(gridRecord({"CAT#TEN#DOGX"}, {{1, 1}, {5, 1}, {9, 1}}));
    TConstructionAssistant& a = assistant();
    auto answers = [&] {
        QStringList out;
        for (int i = 0; i < a.AnswerList->count(); ++i)
            out << a.AnswerList->item(i)->text();
        return out;
    };
    EXPECT_TRUE(a.PoolLabel->text().contains("Free letters: 7")) << a.PoolLabel->text().toStdString();
    EXPECT_TRUE(a.PoolLabel->text().contains("Clues with only their first letter: 3."));
    EXPECT_EQ(answers(), (QStringList{"A: C", "B: T", "C: D"}));
    clickStrip(stripX(1));
    EXPECT_TRUE(a.ClueLabel->text().startsWith("Clue A: C")) << a.ClueLabel->text().toStdString();
    clickCell(2, 1);  // CA: CAT begins with it
    EXPECT_TRUE(a.PoolLabel->text().contains("Free letters: 6"));
    // Clue A now has two letters, so only B and C are still counted.
    EXPECT_TRUE(a.PoolLabel->text().contains("Clues with only their first letter: 2."));
    EXPECT_TRUE(a.ClueLabel->text().startsWith("Clue A: CA"));
    // The sign after an answer tells how it stands to the word list: three dots when a word begins
    // with it, a tick when it is a word, a cross when it is neither.
    EXPECT_EQ(answers().first(), "A: CA\u2026");
    clickCell(3, 1);  // CAT
    EXPECT_EQ(answers().first(), "A: CAT \u2713");
    clickCell(12, 1);  // CATX: no word
    EXPECT_EQ(answers().first(), "A: CATX \u2717");
    EXPECT_EQ(a.AnswerList->item(0)->foreground().color(), QColor(176, 0, 0));
    // slotLeft() gives the left edge of a letter's slot, and half a cell more hits its middle.
    // Clicking the fourth letter returns the X to the pool, so of the 7 free letters only A and T
    // are used and 5 remain.
    clickAnswerStrip(slotLeft(4) + cellSize / 2);  // and the X back
    EXPECT_EQ(answers().first(), "A: CAT \u2713");
    EXPECT_TRUE(a.PoolLabel->text().contains("Free letters: 5"));
}

TEST_F(AssistantTest, ASuggestionTakenLandsExactlyAsClicksWould)
{
    if (!dataFound())
        GTEST_SKIP() << "scowl or wordnet-base is not installed";
    const PuzzleRecord rec = gridRecord(kRows, kFirsts);
    open(rec);
    TConstructionAssistant& a = assistant();
    clickStrip(stripX(1));
    QListWidgetItem* item = suggestion("THAT");
    ASSERT_NE(item, nullptr);
    // The cells are asked for before the suggestion is taken, while the letters are still free;
    // afterwards the same cells are clicked by hand. The T is left out of the text because the
    // clue already has its first letter.
    const std::vector<CellPos> cells = chooseCells(puzzle, 1, "HAT");
    ASSERT_EQ(cells.size(), 3u);
    a.SuggestionListClick(item);
    EXPECT_EQ(answerText(puzzle, 1), "THAT");
    EXPECT_TRUE(puzzleModified);
    const PuzzleRecord bySuggestion = puzzle;
    // The pictures are kept too, so that the screen as well as the record must come out the same
    // both ways.
    const QImage grid = win().GridImage->image(), answers = win().AcrosticInputBox2->image();

    // With the flag still set, opening a puzzle would ask whether to save the current one.
    puzzleModified = false;
    open(rec);
    clickStrip(stripX(1));
    for (const CellPos& p : cells)
        clickCell(p.col, p.row);
    // The clicks go to the cells in the order chooseCells() gave them, so even the place of each
    // letter within the answer has to agree.
    EXPECT_EQ(std::memcmp(&puzzle, &bySuggestion, sizeof puzzle), 0);
    EXPECT_EQ(win().GridImage->image(), grid);
    EXPECT_EQ(win().AcrosticInputBox2->image(), answers);
    EXPECT_TRUE(a.SuggestionList->findItems("THAT", Qt::MatchExactly).isEmpty()) << "the word is an answer now";
}

TEST_F(AssistantTest, AutofillSearchesOffTheInterfaceThreadThenFillsAndOneUndoTakesItBack)
{
    if (!dataFound())
        GTEST_SKIP() << "scowl or wordnet-base is not installed";
    newPuzzle("A thing of beauty is a joy for ever: its loveliness increases; it will never pass into nothingness",
              "KEATS ENDYMION");
    win().AcrosticBtn->click();
    // Cleared so that the flag found set further down can only come from the fill.
    puzzleModified = false;
    const PuzzleRecord before = puzzle;
    TConstructionAssistant& a = assistant();
    a.AutofillBtn->click();
    // The click returns at once: the search is on its way, and says so.
    EXPECT_TRUE(a.searching());
    EXPECT_FALSE(a.SearchProgress->isHidden());
    EXPECT_TRUE(a.CancelBtn->isEnabled());
    EXPECT_FALSE(a.AutofillBtn->isEnabled());
    EXPECT_FALSE(a.AnotherFillBtn->isEnabled());
    // No events are handled between the click and this line, so the checks above see the searching
    // state even when the worker is already done. Here the test waits for the end, and the fill is
    // put into the puzzle.
    a.waitForSearch();
    EXPECT_FALSE(a.searching());
    EXPECT_TRUE(a.SearchProgress->isHidden());
    EXPECT_FALSE(a.CancelBtn->isEnabled());
    EXPECT_EQ(letterPoolOf(puzzle).total, 0) << a.AutofillNote->text().toStdString();
    EXPECT_TRUE(puzzleModified);
    EXPECT_TRUE(a.UndoAutofillBtn->isEnabled());
    EXPECT_TRUE(a.AnotherFillBtn->isEnabled());
    EXPECT_TRUE(a.PoolLabel->text().contains("Free letters: 0"));
    a.UndoAutofillBtn->click();
    EXPECT_EQ(std::memcmp(&puzzle, &before, sizeof puzzle), 0);
    EXPECT_FALSE(a.UndoAutofillBtn->isEnabled());
}

TEST_F(AssistantTest, AnAutofillThatCannotBeDoneSaysSoAndChangesNothing)
{
    useSmallWords();
    // The clues start with A and B, while every word of the small list starts with C, T or D, so
    // neither clue can be given a word.
    open(gridRecord({"AXX#BXXXX"}, {{1, 1}, {5, 1}}));
    const PuzzleRecord before = puzzle;
    TConstructionAssistant& a = assistant();
    fill(a.AutofillBtn);
    EXPECT_TRUE(a.AutofillNote->text().startsWith("No fill exists")) << a.AutofillNote->text().toStdString();
    EXPECT_EQ(std::memcmp(&puzzle, &before, sizeof puzzle), 0);
    EXPECT_FALSE(puzzleModified);
    EXPECT_FALSE(a.UndoAutofillBtn->isEnabled());
}

TEST_F(AssistantTest, ACancelledSearchChangesNothing)
{
    useSmallWords();
    open(gridRecord(kSmallRows, kSmallFirsts));
    const PuzzleRecord before = puzzle;
    TConstructionAssistant& a = assistant();
    a.AutofillBtn->click();
    ASSERT_TRUE(a.searching());
    // Its fill is found but not yet taken in when Cancel comes.
    searchEndsUnseen();
    a.CancelBtn->click();
    EXPECT_FALSE(a.searching());
    EXPECT_TRUE(a.SearchProgress->isHidden());
    EXPECT_TRUE(a.AutofillBtn->isEnabled());
    // The worker's result may still be in the queue after Cancel. This gives it the chance to
    // arrive, and the checks below show that it is dropped.
    a.waitForSearch();
    EXPECT_TRUE(sameRecord(puzzle, before));
    EXPECT_FALSE(puzzleModified);
    EXPECT_EQ(a.AutofillNote->text(), "The autofill was cancelled. Nothing was changed.");
    EXPECT_FALSE(a.UndoAutofillBtn->isEnabled());
}

TEST_F(AssistantTest, ASearchWhosePuzzleChangedMeanwhileChangesNothing)
{
    useSmallWords();
    const PuzzleRecord rec = gridRecord(kSmallRows, kSmallFirsts);
    struct Case {
        const char* change;
        std::function<void()> make;
    };
    // Every case changes the puzzle after the search has started from it. The last one gives clue
    // 2 the cell at column 6, row 1, straight in the record, so no click or command tells the
    // panel; the stale result has to be recognised from the puzzle itself.
    const std::vector<Case> cases{
        {"a grid click giving clue A a letter",
         [&] {
             clickStrip(stripX(1));
             clickCell(2, 1);
         }},
        {"Revert to Saved", [&] { win().ReverttoSaved1->trigger(); }},
        {"Construct > Open of another puzzle", [&] { open(gridRecord({"COT#TEN#DAG"}, kSmallFirsts)); }},
        {"Puzzle > Solve", [&] { solve(rec); }},
        {"a change no command reported", [&] { assignCellToClue(puzzle, 2, 6, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        open(rec);
        TConstructionAssistant& a = assistant();
        a.AutofillBtn->click();
        ASSERT_TRUE(a.searching());
        searchEndsUnseen();
        c.make();
        // Taken after the change and before the result can land, so what is compared is the effect
        // of the late result alone. The modified flag is remembered rather than assumed, because
        // the cases do not all leave it the same.
        const PuzzleRecord changed = puzzle;
        const bool modified = puzzleModified;
        a.waitForSearch();
        EXPECT_FALSE(a.searching());
        EXPECT_TRUE(sameRecord(puzzle, changed)) << "the fill landed on a puzzle it was not made for";
        EXPECT_EQ(puzzleModified, modified);
        EXPECT_FALSE(a.UndoAutofillBtn->isEnabled());
        // Keeps the next pass's open() from asking about saving.
        puzzleModified = false;
    }
}

TEST_F(AssistantTest, ADialogCancelledLeavesTheSearchRunningAndItsFillLands)
{
    useSmallWords();
    struct Case {
        const char* command;
        std::function<void()> cancel;
    };
    // An empty choice in seam->files stands for a file dialog closed without a file. None of these
    // commands gets as far as changing the puzzle, so the running search must not be touched by
    // them.
    const std::vector<Case> cases{
        {"Puzzle > Solve, its file dialog cancelled", [&] {
             seam->files.push_back(std::nullopt);
             win().Solve1->trigger();
         }},
        {"Construct > Open, its file dialog cancelled", [&] {
             seam->files.push_back(std::nullopt);
             win().Open1->trigger();
         }},
        {"Construct > New, its file dialog cancelled", [&] {
             seam->files.push_back(std::nullopt);
             win().New1->trigger();
         }},
        {"Import, its file dialog cancelled", [&] {
             seam->files.push_back(std::nullopt);
             win().Import1->trigger();
         }},
        {"closing the window, answered Cancel", [&] {
             // The flag makes closing the window ask about saving, and the queued answer turns the
             // closing down. It lies outside the record, so the puzzle is still the one the search
             // started from and the fill may land.
             puzzleModified = true;
             seam->answers.push_back(ModalResult::Cancel);
             win().close();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        open(gridRecord(kSmallRows, kSmallFirsts));
        TConstructionAssistant& a = assistant();
        a.AutofillBtn->click();
        ASSERT_TRUE(a.searching());
        searchEndsUnseen();
        c.cancel();
        // Giving up the search when the command starts, instead of when the puzzle really changes,
        // would fail here.
        EXPECT_TRUE(a.searching());
        a.waitForSearch();
        EXPECT_EQ(letterPoolOf(puzzle).total, 0) << a.AutofillNote->text().toStdString();
        EXPECT_TRUE(a.UndoAutofillBtn->isEnabled());
        // Takes away what this pass left in the seam, so that its messages and answers are not
        // counted in the next.
        seam->clear();
        puzzleModified = false;
    }
}

TEST_F(AssistantTest, AFillThatLandsWhileOpensDialogIsUpIsOfferedForSavingBeforeTheNextPuzzle)
{
    useSmallWords();
    open(gridRecord(kSmallRows, kSmallFirsts));
    const QString first = path;
    const QString second = writePuzzle("other.plx", gridRecord({"COT#TEN#DAG"}, kSmallFirsts));
    TConstructionAssistant& a = assistant();
    a.AutofillBtn->click();
    ASSERT_TRUE(a.searching());
    searchEndsUnseen();
    // The hook runs while the file dialog is up, so the puzzle is unmodified when Open starts and
    // modified by the time a file is chosen. Whether to save must therefore be decided after the
    // dialog, not before it.
    seam->whileFileDialogShown = [&](const ScriptedModalSeam::FileChoice&) { a.waitForSearch(); };
    seam->files.push_back(second);
    seam->answers.push_back(ModalResult::Yes);
    win().Open1->trigger();
    ASSERT_EQ(seam->messages.size(), 1u) << "the fill is a change to save";
    EXPECT_EQ(seam->messages[0].text, "Save current changes?");
    EXPECT_EQ(puzzleFile, second);
    // The first puzzle is opened with none of the earlier script left over, and read back from its
    // file: only a saved fill leaves its pool empty.
    seam->clear();
    // The qualified name picks the open() that takes a path; the plain one used elsewhere takes a
    // record.
    AppTest::open(first);
    EXPECT_EQ(letterPoolOf(puzzle).total, 0) << "the fill was saved with its puzzle";
}

TEST_F(AssistantTest, TheNoteUnderAutofillBelongsToThePuzzle)
{
    useSmallWords();
    open(gridRecord(kSmallRows, kSmallFirsts));
    TConstructionAssistant& a = assistant();
    fill(a.AutofillBtn);
    EXPECT_TRUE(a.AutofillNote->text().startsWith("Autofill gave 3 clues")) << a.AutofillNote->text().toStdString();
    // Drops the fill without a question, so that the same unfilled grid can be opened afresh.
    // Neither the note nor the undo may carry over, although the two puzzles start out alike.
    puzzleModified = false;
    open(gridRecord(kSmallRows, kSmallFirsts));
    EXPECT_EQ(a.AutofillNote->text(), "");
    EXPECT_FALSE(a.UndoAutofillBtn->isEnabled());
    EXPECT_FALSE(a.AnotherFillBtn->isEnabled());
}

TEST_F(AssistantTest, AnotherFillGivesADifferentFillEachTimeUntilThereIsNoOther)
{
    useSmallWords();
    open(gridRecord(kSmallRows, kSmallFirsts));
    const PuzzleRecord before = puzzle;
    TConstructionAssistant& a = assistant();
    EXPECT_FALSE(a.AnotherFillBtn->isEnabled()) << "nothing to give another of yet";
    fill(a.AutofillBtn);
    // The set holds whole fills, so a fill counts as new when any one of its answers differs.
    std::set<std::vector<std::string>> seen{answersOf(puzzle)};
    for (int n = 2; n <= 3; ++n) {
        const std::vector<std::string> was = answersOf(puzzle);
        fill(a.AnotherFillBtn);
        EXPECT_EQ(letterPoolOf(puzzle).total, 0) << a.AutofillNote->text().toStdString();
        EXPECT_TRUE(seen.insert(answersOf(puzzle)).second) << "a fill given before came again";
        // The note is checked against a count made here, since the order of the fills is not
        // fixed. From CAT TEN DOG to CAT TOG DEN two answers change, and from there to COT TEN DAG
        // all three.
        int changed = 0;
        for (std::size_t i = 0; i < was.size(); ++i)
            changed += int(was[i] != answersOf(puzzle)[i]);
        EXPECT_TRUE(a.AutofillNote->text().endsWith(QStringLiteral("%1 of the 3 answers changed.").arg(changed)))
            << a.AutofillNote->text().toStdString();
    }
    EXPECT_EQ(seen, (std::set<std::vector<std::string>>{
                        {"CAT", "TEN", "DOG"}, {"CAT", "TOG", "DEN"}, {"COT", "TEN", "DAG"}}));
    // Every fill of this list has been given: the last one stays.
    const PuzzleRecord third = puzzle;
    // With all three fills given, the search must end without one, and the puzzle must keep the
    // third instead of falling back to the unfilled grid.
    fill(a.AnotherFillBtn);
    EXPECT_TRUE(sameRecord(puzzle, third));
    EXPECT_EQ(a.AutofillNote->text(), "No other fill exists: the last fill stays.");
    // One undo takes back to the puzzle before any fill.
    a.UndoAutofillBtn->click();
    // The undo belongs to the whole series: asking for another fill must not move its starting
    // point to the fill before.
    EXPECT_TRUE(sameRecord(puzzle, before));
}

TEST_F(AssistantTest, AnswersMadeByHandAreKeptByEveryFill)
{
    useSmallWords();
    open(gridRecord(kSmallRows, kSmallFirsts));
    clickStrip(stripX(1));
    // With CAT made, the pool is E N O G and two fills remain: TEN DOG and TOG DEN. So the second
    // fill has to differ from the first while clue A stays as it is.
    for (int c : {2, 3})
        clickCell(c, 1);  // CAT by hand
    TConstructionAssistant& a = assistant();
    fill(a.AutofillBtn);
    const std::vector<std::string> first = answersOf(puzzle);
    fill(a.AnotherFillBtn);
    EXPECT_EQ(answersOf(puzzle)[0], "CAT");
    EXPECT_EQ(first[0], "CAT");
    EXPECT_NE(answersOf(puzzle), first);
}

TEST_F(AssistantTest, RefusedWordsAreNeverSuggestedNorFilledAndGoToTheFileBesideTheSettings)
{
    useSmallWords();
    open(gridRecord(kSmallRows, kSmallFirsts));
    TConstructionAssistant& a = assistant();
    EXPECT_EQ(a.refusedWords().path(), refusedFile());
    // From the suggestions: TOG goes.
    clickStrip(stripX(2));
    ASSERT_NE(suggestion("TOG"), nullptr);
    a.SuggestionList->setCurrentItem(suggestion("TOG"));
    a.NeverUseBtn->click();
    // The list is searched again, not the old item, which may be gone with the refused word.
    EXPECT_EQ(suggestion("TOG"), nullptr);
    EXPECT_NE(suggestion("TEN"), nullptr);
    EXPECT_EQ(QString::fromUtf8(readBytes(refusedFile())), "tog\n");
    // From the answers of a fill: whichever D word it gave goes too.
    fill(a.AutofillBtn);
    // Without TOG two fills are left, CAT TEN DOG and COT TEN DAG, so this is DOG or DAG. The test
    // goes by whichever came and does not rely on the order of the search.
    const std::string dWord = answerText(puzzle, 3);
    // Rows count from 0, so clue 3 is row 2. The text is checked before the row is used, as
    // refusing the wrong answer would spoil what follows.
    QListWidgetItem* dAnswer = a.AnswerList->item(2);
    ASSERT_TRUE(dAnswer->text().contains(QString::fromStdString(dWord)));
    a.AnswerList->setCurrentItem(dAnswer);
    ASSERT_TRUE(a.NeverUseBtn->isEnabled());
    a.NeverUseBtn->click();
    EXPECT_TRUE(a.AutofillNote->text().contains("\"Another fill\"")) << a.AutofillNote->text().toStdString();
    // The file has one lower case word to a line, in the order of refusal.
    EXPECT_EQ(QString::fromUtf8(readBytes(refusedFile())), "tog\n" + QString::fromStdString(dWord).toLower() + "\n");
    // What is left without TOG and that D word is one fill at most, and
    // neither word is in it.
    a.UndoAutofillBtn->click();
    fill(a.AutofillBtn);
    // If DOG was refused, COT TEN DAG is what remains; if DAG was, CAT TEN DOG.
    for (const std::string& w : answersOf(puzzle)) {
        EXPECT_NE(w, "TOG");
        EXPECT_NE(w, dWord);
    }
}

TEST_F(AssistantTest, TheRefusedFileIsReadAgainWhenItChanges)
{
    useSmallWords();
    // The file may be written by hand, so both kinds of line end, an empty line, blanks around a
    // word and capitals all have to be taken.
    writeBytes(refusedFile(), "cat\r\n\r\n  Cot  \n");
    open(gridRecord(kSmallRows, kSmallFirsts));
    TConstructionAssistant& a = assistant();
    clickStrip(stripX(1));
    EXPECT_EQ(a.SuggestionList->count(), 0) << "CAT and COT are refused, CA and CO begin nothing else";
    // Edited by hand while the program runs: the panel follows.
    writeBytes(refusedFile(), "cot\n");
    // The news of a changed file comes through the event loop and after some delay, so the
    // condition is tried again and again with events handled in between.
    QTRY_VERIFY(suggestion("CAT") != nullptr);
    EXPECT_EQ(suggestion("COT"), nullptr);
    // And a fill reads it as it is when it starts, watcher or no watcher.
    writeBytes(refusedFile(), "cat\ncot\nextra\n");
    // No events run between writing the file and the click, so the search cannot count on the
    // watcher having spoken. With cat and cot both refused, clue A has no word left and no fill
    // can exist.
    fill(a.AutofillBtn);
    EXPECT_TRUE(a.AutofillNote->text().startsWith("No fill exists")) << a.AutofillNote->text().toStdString();
}

TEST_F(AssistantTest, ARefusedWordThatCannotBeStoredIsRefusedForTheRunAndSaysWhy)
{
    useSmallWords();
    QDir().mkpath(refusedFile());  // a folder where the file would go
    open(gridRecord(kSmallRows, kSmallFirsts));
    TConstructionAssistant& a = assistant();
    clickStrip(stripX(2));
    a.SuggestionList->setCurrentItem(suggestion("TOG"));
    a.NeverUseBtn->click();
    // The failed write is told once, and the word is refused all the same: TOG is gone from the
    // suggestions although no file could take it.
    ASSERT_EQ(seam->messageTexts().size(), 1);
    EXPECT_TRUE(seam->messageTexts().first().startsWith("Unable to write to")) << seam->messageTexts().first().toStdString();
    EXPECT_EQ(suggestion("TOG"), nullptr);
}

TEST_F(AssistantTest, DefinitionIdeasGoToTheClipboardAndFollowTheClueWriter)
{
    if (!dataFound())
        GTEST_SKIP() << "scowl or wordnet-base is not installed";
    open(gridRecord(kRows, kFirsts));
    TConstructionAssistant& a = assistant();
    clickStrip(stripX(2));
    // Columns 6 and 7 of the first row are the A and T of CAT, given to clue B one at a time so
    // that the unfinished answer is seen first.
    clickCell(6, 1);
    EXPECT_EQ(a.DefinitionList->count(), 0) << "CA is no word yet";
    clickCell(7, 1);  // CAT
    ASSERT_GT(a.DefinitionList->count(), 0);
    a.DefinitionListClick(a.DefinitionList->item(0));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), a.DefinitionList->item(0)->text());
    // 60 characters is the longest definition the tests accept, for ideas here as for drafted
    // definitions further down.
    EXPECT_LE(a.DefinitionList->item(0)->text().size(), 60);
    // SAT for clue C; the writer opens on clue A and goes on to B and C.
    clickStrip(stripX(3));
    clickCell(10, 1);
    clickCell(11, 1);
    clickStrip(stripX(1));
    EXPECT_EQ(a.DefinitionNote->text(), "") << "T is no word";
    QStringList notes;
    // The script runs while the clue writer is open, which is the only time the ideas follow its
    // clue rather than the active one. The cast relies on the writer being the next form shown, so
    // nothing else may open a form before AutoclueBtn is clicked.
    seam->forms.push_back([&](Form& f) {
        auto& writer = static_cast<TAutoclue&>(f);
        notes << a.DefinitionNote->text();
        writer.NextDefClick();
        notes << a.DefinitionNote->text();
        writer.NextDefClick();
        notes << a.DefinitionNote->text();
        writer.DoneBtn->click();
    });
    win().AutoclueBtn->click();
    // Checked before the entries are read: if the script never ran, notes would be empty.
    ASSERT_EQ(notes.size(), 3);
    EXPECT_EQ(notes[0], "");
    EXPECT_TRUE(notes[1].startsWith("CAT:")) << notes[1].toStdString();
    EXPECT_TRUE(notes[2].startsWith("SAT:")) << notes[2].toStdString();
    EXPECT_EQ(a.DefinitionNote->text(), "") << "closed, the ideas are the active clue's again";
}

TEST_F(AssistantTest, WithoutTheDataItNamesThePackagesAndStillShowsThePool)
{
    setAssistDataFolders(tempPath("no-words"), tempPath("no-glosses"));
    open(gridRecord(kRows, kFirsts));
    TConstructionAssistant& a = assistant();
    EXPECT_FALSE(a.PackageNote->isHidden());
    EXPECT_TRUE(a.PackageNote->text().contains("\"scowl\""));
    EXPECT_TRUE(a.PackageNote->text().contains("\"wordnet-base\""));
    // The three rows hold 9, 9 and 1 letters, 19 in all, and three of them are first letters,
    // which leaves 16. The pool needs no word list, so it is shown without the packages.
    EXPECT_TRUE(a.PoolLabel->text().contains("Free letters: 16"));
    EXPECT_FALSE(a.AutofillBtn->isEnabled());
    EXPECT_FALSE(a.AnotherFillBtn->isEnabled());
    clickStrip(stripX(1));
    EXPECT_EQ(a.SuggestionList->count(), 0);
}

namespace {

// The main window as it is on a screen of the given size, with a caption and a
// task bar taking their share of its height.
class AssistantPlaceTest : public AssistantTest {
protected:
    void startOn(int width, int height)
    {
        // The old windows go first and new ones are made by start() after the sizes are set, so
        // that the layout is worked out for the new screen from the beginning.
        windows.reset();
        SystemMetrics m;
        m.cxScreen = m.cxFullScreen = width;
        m.cyScreen = height;
        m.cyCaption = 22;
        // What is left under the caption with 30 pixels for the task bar: 768 gives 716, and the
        // window is made exactly that high.
        m.cyFullScreen = height - m.cyCaption - 30;
        m.cyMenu = 25;
        setSystemMetrics(m);
        resetSharedState();
        start();
        win().resize(m.cxFullScreen, m.cyFullScreen);
        win().show();
    }
    // Widgets with different parents have positions that cannot be compared directly, so all of
    // them are carried over to the client area of the main window.
    QRect inClient(QWidget* w) const { return QRect(w->mapTo(windows->main->Client, QPoint(0, 0)), w->size()); }
    // Lays out what changed, and nothing else: a search's result stays in the queue.
    static void layOut()
    {
        // Laying out one widget can post new requests for others, so one round is not enough for
        // nested boxes. Only layout requests are sent, which is why this is used instead of
        // processEvents() while a search has to stay unfinished on screen.
        for (int i = 0; i < 4; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
};

// 31 clues over a quotation of 341 letters: the first letters are the first
// 31 letter cells in reading order.
PuzzleRecord fullPuzzle()
{
    QString quote;
    while (quote.size() < 341)
        quote += "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG ";
    // 341 is 11 rows of 31 cells. The text is cut first and its spaces then become black cells,
    // which count towards the 341.
    quote = quote.left(341).replace(' ', '#');
    QStringList rows;
    for (int r = 0; r < 11; ++r)
        rows << quote.mid(r * 31, 31);
    std::vector<CellPos> firsts;
    // Both loops watch the count, so the search stops in the middle of a row. The first row has 25
    // letters, and the other 6 first letters are in row 2, columns 1 to 3 and 5 to 7.
    for (int r = 1; r <= 11 && firsts.size() < 31; ++r)
        for (int c = 1; c <= 31 && firsts.size() < 31; ++c)
            if (rows[r - 1][c - 1] != '#')
                firsts.push_back({c, r});
    return gridRecord(rows, firsts);
}

} // namespace

TEST_F(AssistantPlaceTest, ThePanelNeverCoversTheGridTheStripsOrTheButtons)
{
    useSmallWords();
    for (const QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024)}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(screen.width()).arg(screen.height()).toStdString());
        startOn(screen.width(), screen.height());
        open(gridRecord(kRows, kFirsts));
        TConstructionAssistant& a = assistant();
        ASSERT_TRUE(a.isVisible());
        const QRect panel = inClient(&a);
        EXPECT_GT(panel.width(), 400);
        EXPECT_GT(panel.height(), 120);
        EXPECT_TRUE(inClient(win().ToolPanel).contains(panel)) << "below the strips, where the clue list stands";
        for (QWidget* w : std::initializer_list<QWidget*>{win().GridImage, win().AcrosticPanel, win().AcrosticPanel2,
                                                         win().AcrosticBtn, win().GridBtn, win().SpillBtn,
                                                         win().AutoclueBtn, win().ExtraPanel}) {
            // A hidden widget would say nothing about whether the panel covers it, so each one has
            // to be showing before the rectangles are compared.
            ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
            EXPECT_FALSE(panel.intersects(inClient(w))) << w->objectName().toStdString();
        }
        // QRect's bottom() and right() name the last pixel inside, so one is added to get the edge
        // that is compared with a height or width.
        EXPECT_LE(panel.bottom() + 1, win().Client->height());
        EXPECT_LE(panel.right() + 1, screen.width());
    }
}

TEST_F(AssistantPlaceTest, At1024By768EveryBoxShowsItsWholeContentAndEveryAnswer)
{
    if (Glosses::read(Glosses::defaultFolder()).empty())
        GTEST_SKIP() << "wordnet-base is not installed: the panel says so in a line of its own";
    // The real glosses keep the line about missing packages out of the panel, where it would take
    // room from the boxes being measured.
    useSmallWords(Glosses::defaultFolder());
    startOn(1024, 768);
    PuzzleRecord rec = fullPuzzle();
    // Clue 1 reads a long answer of 12 letters.
    for (int c = 2; c <= 31 && assignedLetters(rec, 1) < 12; ++c)
        for (int r = 2; r <= 11 && assignedLetters(rec, 1) < 12; ++r)
            if (isFreeLetterCell(rec, c, r))
                assignCellToClue(rec, 1, c, r);
    open(rec);
    TConstructionAssistant& a = assistant();
    clickStrip(stripX(2));
    a.AutofillBtn->click();  // the searching state shows too
    QApplication::processEvents();
    // One row for each clue that has a first letter, 31 here. Without this, the loop below could
    // pass over a list that is too short.
    ASSERT_EQ(int(cluesWithFirstLetter(puzzle).size()), a.AnswerList->count());
    auto* scroll = a.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    // The viewport is the visible part of the list, so a row that needs scrolling, even by a
    // pixel, is not contained in it.
    const QRect view = a.AnswerList->viewport()->rect();
    for (int i = 0; i < a.AnswerList->count(); ++i)
        EXPECT_TRUE(view.contains(a.AnswerList->visualItemRect(a.AnswerList->item(i))))
            << a.AnswerList->item(i)->text().toStdString();
    for (QLabel* l : a.findChildren<QLabel*>()) {
        if (l->isHidden() || l->text().isEmpty())
            continue;
        // heightForWidth() is the height the text needs when wrapped to the label's present width;
        // a label lower than that cuts off its last line.
        EXPECT_LE(l->heightForWidth(l->width()), l->height()) << l->objectName().toStdString();
    }
    for (QAbstractButton* b : a.findChildren<QAbstractButton*>())
        EXPECT_LE(b->sizeHint().width(), b->width()) << b->objectName().toStdString();
    a.CancelBtn->click();
}

TEST_F(AssistantPlaceTest, EveryControlIsInReachWithoutScrollingAndTheColumnsKeepTheirWidthAsAnswersGrow)
{
    if (Glosses::read(Glosses::defaultFolder()).empty())
        GTEST_SKIP() << "wordnet-base is not installed: the panel says so in a line of its own";
    useSmallWords(Glosses::defaultFolder());
    for (const QSize screen : {QSize(800, 600), QSize(1024, 768)}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(screen.width()).arg(screen.height()).toStdString());
        startOn(screen.width(), screen.height());
        open(fullPuzzle());
        TConstructionAssistant& a = assistant();
        QApplication::processEvents();
        auto* scroll = a.findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        auto* tabs = a.findChild<QTabWidget*>();
        EXPECT_EQ(tabs != nullptr, screen.width() < 1024) << "tabs only where the columns do not fit";
        // The columns as they stand before any answer grows.
        std::vector<QWidget*> columns{a.AnswerList->parentWidget()};
        // On the narrow screen there are two columns, the answers and the tabs. On the wide one
        // there are six, the box around the answers and the boxes around the five widgets below.
        if (tabs)
            columns.push_back(tabs);
        else
            for (QWidget* w : std::initializer_list<QWidget*>{a.PoolLabel, a.AutofillBtn, a.SuggestionList,
                                                             a.HealthList, a.DefinitionList})
                columns.push_back(w->parentWidget());
        std::vector<QRect> before;
        for (QWidget* w : columns)
            before.push_back(inClient(w));

        // A search runs, so that its progress bar and Cancel show.
        a.AutofillBtn->click();
        ASSERT_TRUE(a.searching());
        // Only the layout is brought up to date: handling all events could take in the search's
        // result and hide the progress bar and Cancel before they are measured.
        layOut();
        // The viewport is what can be seen without scrolling, so a control laid out beyond it is
        // out of reach even though it counts as visible.
        const QRect panel = inClient(scroll->viewport());
        if (tabs) {
            // Every tab has to lie within the bar itself; otherwise some of them could be reached
            // only by scrolling the bar.
            for (int i = 0; i < tabs->count(); ++i) {
                EXPECT_TRUE(tabs->tabBar()->rect().contains(tabs->tabBar()->tabRect(i))) << tabs->tabText(i).toStdString();
            }
        }
        const std::vector<QWidget*> controls{a.AnswerList,  a.PoolLabel,       a.AutofillBtn,    a.AnotherFillBtn,
                                             a.UndoAutofillBtn, a.CancelBtn,   a.SearchProgress, a.ClueLabel,
                                             a.SuggestionList, a.NeverUseBtn,  a.HealthList,     a.DefinitionList,
                                             a.CloseBtn};
        for (QWidget* w : controls) {
            SCOPED_TRACE(w->objectName().toStdString());
            // On a tab: its tab is brought to the front, as a click would.
            if (tabs)
                for (int i = 0; i < tabs->count(); ++i)
                    if (tabs->widget(i)->isAncestorOf(w))
                        tabs->setCurrentIndex(i);
            layOut();
            EXPECT_TRUE(w->isVisible());
            EXPECT_TRUE(panel.contains(inClient(w))) << "out of sight";
            // A label is measured by the height its text needs at its present width. The other
            // controls are held to their own minimum height if one is set, and to the hint of
            // their layout if it is 0.
            if (auto* l = qobject_cast<QLabel*>(w))
                EXPECT_LE(l->heightForWidth(l->width()), l->height()) << "a label cut short";
            else
                EXPECT_GE(w->height(), w->minimumHeight() > 0 ? w->minimumHeight() : w->minimumSizeHint().height())
                    << "squeezed";
        }
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
        if (tabs)
            tabs->setCurrentIndex(0);
        // Without Cancel the fill could land and use up the free letters that the clicks below
        // need. The wait then clears away what the search still had under way.
        a.CancelBtn->click();
        a.waitForSearch();

        // Eight clues get answers of twelve letters, click by click.
        PuzzleRecord& rec = puzzle;
        // Clues 2 to 9 each have their first letter and take 11 more. The search for free cells
        // starts at row 2 because the letters of row 1 are all first letters, and rec is the live
        // puzzle, so the count grows with each click and ends the loops at 12.
        for (int clue = 2; clue <= 9; ++clue) {
            clickStrip(stripX(clue));
            for (int r = 2; r <= rec.rowCount && assignedLetters(rec, clue) < 12; ++r)
                for (int c = 1; c <= rec.columnCount && assignedLetters(rec, clue) < 12; ++c)
                    if (isFreeLetterCell(rec, c, r))
                        clickCell(c, r);
            ASSERT_EQ(assignedLetters(rec, clue), 12);
        }
        QApplication::processEvents();
        // Only the left edge and the width are held fixed; a column may still change its height as
        // the answers grow.
        for (std::size_t i = 0; i < columns.size(); ++i) {
            EXPECT_EQ(inClient(columns[i]).left(), before[i].left()) << columns[i]->objectName().toStdString();
            EXPECT_EQ(inClient(columns[i]).width(), before[i].width()) << columns[i]->objectName().toStdString();
        }
    }
}

TEST_F(AssistantPlaceTest, TheBoxesFollowThePanelFromColumnsToTabsAndBack)
{
    useSmallWords();
    startOn(1280, 1024);
    open(gridRecord(kRows, kFirsts));
    TConstructionAssistant& a = assistant();
    // The pointers are taken once and used in every layout, so the controls must be moved between
    // columns and tabs and not built anew.
    const std::vector<QWidget*> controls{a.AnswerList, a.PoolLabel,      a.AutofillBtn, a.CancelBtn,
                                         a.SuggestionList, a.HealthList, a.DefinitionList, a.CloseBtn};
    // Looked up afresh at every use, because there is a tab widget in the narrow layout and none
    // in the wide one.
    auto tabs = [&] { return a.findChild<QTabWidget*>(); };
    // Each size comes twice, so that going into a layout again after leaving it is tried as well
    // as the first change. 560 is narrow enough for tabs and 1040 wide enough for columns; the 700
    // below only tells the two apart.
    for (const QSize size : {QSize(560, 170), QSize(1040, 340), QSize(560, 170), QSize(1040, 340)}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
        a.resize(size);
        QApplication::processEvents();
        const bool compact = size.width() < 700;
        ASSERT_EQ(tabs() != nullptr, compact);
        for (QWidget* w : controls) {
            if (compact)
                for (int i = 0; i < tabs()->count(); ++i)
                    if (tabs()->widget(i)->isAncestorOf(w))
                        tabs()->setCurrentIndex(i);
            QApplication::processEvents();
            EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
        }
        // Alone on a tab a box leaves its title to the tab; in a column it has it back.
        EXPECT_EQ(a.HealthList->parentWidget()->property("title").toString().isEmpty(), compact);
    }
    // The panel's own close button still closes it.
    a.CloseBtn->click();
    EXPECT_FALSE(a.isVisible());
}

// The first fill comes at once; the search goes on, and each cheaper fill
// it finds takes the place of the last on screen, the bar saying how far it
// may be from the cheapest, until the note says it is the commonest there is.
TEST_F(AssistantTest, EachCheaperFillTakesThePlaceOfTheLastOnScreenUntilTheCommonestIsProven)
{
    if (!CbcLibrary::shared().available())
        GTEST_SKIP() << "CBC is not installed";
    // Free A X O B: the fast searches give TAX BOB; TAO BXB is cheaper.
    useWordsByLevel({{55, "bob\n"}, {70, "tao\nbxb\n"}, {80, "tax\n"}});
    // The final fill is the one without the word of level 80, even though its levels add up to 140
    // against 135 for TAX BOB. Changing a level here can therefore turn the expected order round.
    open(gridRecord({"TAX#BOB"}, {{1, 1}, {5, 1}}));
    const PuzzleRecord before = puzzle;
    TConstructionAssistant& a = assistant();
    std::vector<std::vector<std::string>> shown;
    std::vector<QString> bar;
    // Each change of the answers is noted together with the progress text shown at that moment. By
    // the end of the search only the last fill is left to see, so the order in which they came has
    // to be caught here.
    QObject::connect(&win().Document, &PuzzleDocument::answersChanged, &win(), [&] {
        shown.push_back(answersOf(puzzle));
        bar.push_back(a.SearchProgress->format());
    });
    fill(a.AutofillBtn);
    const std::vector<std::vector<std::string>> expected{{"TAX", "BOB"}, {"TAO", "BXB"}};
    // At least two and not exactly two: only the first and the last entry are compared, so a fill
    // in between or a repeated signal does no harm.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown.front(), expected[0]);
    EXPECT_EQ(shown.back(), expected[1]);
    EXPECT_TRUE(bar.front().startsWith("2 rare words; the best possible has at least")) << bar.front().toStdString();
    EXPECT_EQ(answersOf(puzzle), expected[1]);
    EXPECT_TRUE(a.AutofillNote->text().endsWith("The commonest fill there is.")) << a.AutofillNote->text().toStdString();
    EXPECT_TRUE(puzzleModified);
    // One undo takes the fill back, whichever fill it was.
    a.UndoAutofillBtn->click();
    EXPECT_TRUE(sameRecord(puzzle, before));
}

// Cancel while the search goes on after its first fill: the fill on screen
// stays, and can be undone.
TEST_F(AssistantTest, CancelWhileTheSearchGoesOnKeepsTheFillOnScreen)
{
    if (!dataFound() || !CbcLibrary::shared().available())
        GTEST_SKIP() << "scowl, wordnet-base or CBC is not installed";
    newHardPuzzle();
    const PuzzleRecord before = puzzle;
    TConstructionAssistant& a = assistant();
    a.AutofillBtn->click();
    // An empty pool means that every letter has been given to a clue, which is how the first fill
    // is recognised while the search is still running.
    waitWhileSearching([&] { return letterPoolOf(puzzle).total == 0; });
    ASSERT_EQ(letterPoolOf(puzzle).total, 0) << "the first fill is on screen";
    // Had the search already ended, Cancel would have nothing to stop and the checks below would
    // say nothing, so the test stops here in that case.
    ASSERT_TRUE(a.searching()) << "the search goes on after it";
    const std::vector<std::string> first = answersOf(puzzle);
    a.CancelBtn->click();
    EXPECT_FALSE(a.searching());
    EXPECT_TRUE(a.SearchProgress->isHidden());
    EXPECT_TRUE(a.AutofillBtn->isEnabled());
    // Whatever the worker still finds or has posted gets its chance to arrive here; the answers
    // must stay as they were at Cancel.
    a.waitForSearch();
    EXPECT_EQ(answersOf(puzzle), first) << "what the search finds after Cancel is dropped";
    EXPECT_EQ(a.AutofillNote->text(), "The search for a commoner fill was cancelled: the fill shown stays.");
    EXPECT_TRUE(a.UndoAutofillBtn->isEnabled());
    a.UndoAutofillBtn->click();
    EXPECT_TRUE(sameRecord(puzzle, before));
}

// Make Puzzle does not wait for the search after the first fill: the fill on
// screen gets its definitions at once, so the puzzle is whole while a
// commoner fill is sought, and Cancel then leaves the whole puzzle.
TEST_F(AssistantTest, MakePuzzleDraftsForTheFirstFillWhileTheSearchGoesOn)
{
    if (!dataFound() || !CbcLibrary::shared().available())
        GTEST_SKIP() << "scowl, wordnet-base or CBC is not installed";
    newHardPuzzle();
    TConstructionAssistant& a = assistant();
    win().MakePuzzle1->trigger();
    // The fill alone is not enough: the wait goes on until at least one definition is written too,
    // since that is the step that must not be held up by the search.
    waitWhileSearching([&] { return letterPoolOf(puzzle).total == 0 && definedClues(puzzle) > 0; });
    ASSERT_TRUE(a.searching()) << "the search goes on after the first fill";
    EXPECT_EQ(letterPoolOf(puzzle).total, 0);
    // At least four fifths of the clues, in whole numbers to avoid rounding: of 16 clues 13 are
    // enough, 65 against 64, while 12 give only 60.
    EXPECT_GE(5 * definedClues(puzzle), 4 * clueCountOf(puzzle)) << "a definition for nearly every answer";
    EXPECT_TRUE(a.AutofillNote->text().endsWith("the search for a commoner fill goes on."))
        << a.AutofillNote->text().toStdString();
    // Taken after the definitions are in, so Cancel has to leave both the fill and the
    // definitions.
    const PuzzleRecord whole = puzzle;
    a.CancelBtn->click();
    a.waitForSearch();
    EXPECT_FALSE(a.makingPuzzle());
    EXPECT_TRUE(sameRecord(puzzle, whole)) << "the fill and its definitions stay";
}

TEST_F(AssistantTest, DraftDefinitionsWritesOnlyTheMissingOnesAndOneUndoTakesThemBack)
{
    useSmallWords(Glosses::defaultFolder());
    // Asked after the folders are set, so it speaks of the glosses this test will use; the words
    // are its own and need no package.
    if (assistData().glosses.empty())
        GTEST_SKIP() << "wordnet-base is not installed";
    open(gridRecord(kSmallRows, kSmallFirsts));
    TConstructionAssistant& a = assistant();
    fill(a.AutofillBtn);
    ASSERT_EQ(letterPoolOf(puzzle).total, 0) << a.AutofillNote->text().toStdString();
    // The first answer's definition is the constructor's; clue B's is half written.
    puzzle.setClueDefinition(1, "My own words");
    // The definition was written straight into the record, so the panel has to be told to look at
    // the puzzle again.
    a.Follow();
    EXPECT_FALSE(a.HealthList->findItems("Clue B has no definition", Qt::MatchExactly).isEmpty());
    puzzleModified = false;
    // The copy holds the fill and the constructor's own definition. The undo has to come back to
    // exactly this, neither wiping clue A's text nor taking back the fill.
    const PuzzleRecord before = puzzle;
    win().DraftDefinitions1->trigger();
    EXPECT_EQ(puzzle.clueDefinition(1), "My own words");
    // Clues B and C are the two that the note below counts; clue A was already defined and is not
    // counted.
    for (int clue : {2, 3}) {
        EXPECT_FALSE(puzzle.clueDefinition(clue).isEmpty()) << clue;
        EXPECT_LE(puzzle.clueDefinition(clue).size(), 60);
    }
    EXPECT_TRUE(puzzleModified);
    EXPECT_TRUE(a.HealthList->findItems("has no definition", Qt::MatchContains).isEmpty());
    EXPECT_EQ(a.DefinitionNote->text(), "2 definitions drafted.");
    // A second drafting finds nothing to do and keeps the undo of the first.
    win().DraftDefinitions1->trigger();
    EXPECT_EQ(a.DefinitionNote->text(), "No definition was drafted.");
    // A drafting that wrote nothing must not replace the stored undo with an empty one, or the two
    // definitions from the first could no longer be taken back.
    ASSERT_TRUE(a.UndoDefinitionsBtn->isEnabled());
    win().UndoDefinitions1->trigger();
    EXPECT_TRUE(sameRecord(puzzle, before)) << "one undo takes back every drafted definition, and only those";
    EXPECT_FALSE(a.UndoDefinitionsBtn->isEnabled());
}

TEST_F(AssistantTest, MakePuzzleFillsDraftsAndChecksInOneGoEachStepWithItsUndo)
{
    if (!dataFound())
        GTEST_SKIP() << "scowl or wordnet-base is not installed";
    newPuzzle("A thing of beauty is a joy for ever: its loveliness increases; it will never pass into nothingness",
              "KEATS ENDYMION");
    win().AcrosticBtn->click();
    const PuzzleRecord before = puzzle;
    win().MakePuzzle1->trigger();
    TConstructionAssistant& a = assistant();
    EXPECT_TRUE(a.isVisible());
    // The fill runs off the interface thread with its progress on show.
    EXPECT_TRUE(a.searching());
    // makingPuzzle() covers the whole chain and not just the search: it stays true until the
    // drafting and the check after the fill are done.
    EXPECT_TRUE(a.makingPuzzle());
    EXPECT_FALSE(a.SearchProgress->isHidden());
    // One wait is enough for everything: the drafting and the check follow as the fill is taken
    // in, with no further click.
    a.waitForSearch();
    EXPECT_FALSE(a.makingPuzzle());
    EXPECT_EQ(letterPoolOf(puzzle).total, 0) << a.AutofillNote->text().toStdString();
    // Counted from the record, so that the number in the note is held against what was really
    // written. One clue may go without a definition, because not every word of the list has a
    // gloss to draw on.
    const int defined = definedClues(puzzle);
    EXPECT_GE(defined, clueCountOf(puzzle) - 1) << "a definition for nearly every answer; none for"
                                                << undefinedAnswers(puzzle);
    EXPECT_TRUE(a.AutofillNote->text().contains(QStringLiteral("%1 definitions drafted").arg(defined)))
        << a.AutofillNote->text().toStdString();
    EXPECT_TRUE(a.AutofillNote->text().contains("health check")) << a.AutofillNote->text().toStdString();
    // Each step has its undo: the definitions, then the fill.
    a.UndoDefinitionsBtn->click();
    a.UndoAutofillBtn->click();
    // The copy was made before the command, so the two undos together must leave no trace of it
    // anywhere in the record.
    EXPECT_TRUE(sameRecord(puzzle, before));
}
