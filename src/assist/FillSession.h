#pragma once
#include "Autofill.h"
#include "WordList.h"
#include "puzzle/PuzzleRecord.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <string>
#include <unordered_set>
#include <vector>

class FillWorker;

// The puzzle in memory is being built (grid or acrostic entries): only then
// does the autofill run or apply.
bool constructingPuzzle();

// The construction assistant's autofill over the puzzle in memory: the
// search running in a worker, and the fills it made. A search's result is
// applied only to the puzzle it was computed for; the last fill can be taken
// back or replaced by another; every set of answers given for a quotation is
// remembered, so that "Another fill" gives one that shares at most half of
// its answers with each.
class FillSession : public QObject {
    Q_OBJECT
public:
    enum class Kind { First, Another };

    explicit FillSession(QObject* parent = nullptr);
    ~FillSession() override { stopAll(); }

    // Every search started here stops and is waited for; none reports.
    void stopAll();

    // Starts a search over the puzzle in memory; another fill is searched
    // for with the last fill taken back, and only while that fill is in
    // place (else it is a first fill).
    void start(Kind kind, const WordList& words, const std::unordered_set<std::string>& refused);
    // A search runs; stopping it throws its result away.
    bool searching() const { return search_ != nullptr; }
    // 0..1000.
    int progress() const;
    // Stops the search running, if any: it ends in its own time and what it
    // finds is dropped. Gives whether one ran.
    bool cancel();
    // The running search put a fill of its own into the puzzle already,
    // which stays when the search is stopped.
    bool showedFill() const { return !shown_.empty(); }
    // The puzzle in memory is no longer the one the running search started on.
    bool searchOutdated() const;
    // The assistant itself wrote definitions into the puzzle the running
    // search shows (Make Puzzle drafts them on the first fill): the search
    // goes on, and a cheaper fill it puts in place of this one comes without
    // them, for the drafting to be done again.
    void keepSearchingAfterDefinitions();
    // Blocks until every search started here has ended and its result has
    // been dealt with (tests, and the way out).
    void wait();

    // There is a fill to take back.
    bool hasFill() const { return !lastFill_.empty(); }
    // The last fill's letters are all still where it put them.
    bool fillInPlace() const;
    // The fill in place gives word (upper case) to a clue.
    bool fillHolds(const std::string& word) const;
    // Takes the last fill back; gives whether there was one to take.
    bool undo();
    // A fill belongs to the puzzle file it was made in.
    void dropFillOfAnotherFile();
    // Another puzzle is in memory: the last fill is no longer one to take back.
    void forgetFill() { lastFill_.clear(); }

signals:
    // A search of this kind is about to start: searching() holds already.
    void starting(Kind kind);
    // A search started here has ended and been dealt with: note says what
    // became of it, recordChanged whether its fill went into the puzzle.
    void ended(const QString& note, bool recordChanged);
    // The search, still running, put a fill cheaper than the last into the
    // puzzle; note says how far from the cheapest it may be.
    void improved(const QString& note);

private:
    void searchEnded(FillWorker* worker, const FillSearch& search);
    void fillImproved(FillWorker* worker, const FillSearch& search);
    // Puts a fill of the search into the puzzle in memory, in place of the
    // one it showed last; gives whether it went in.
    bool showFill(FillWorker* worker, const FillSearch& search, QString& message);
    // The message with what the optimising search proved and, for another
    // fill, how many answers changed from the fill before it.
    QString withNotes(const QString& message, const FillSearch& search) const;
    // What a search that ended gives the puzzle in memory, and what to say.
    QString takeResult(FillWorker* worker, const FillSearch& search, bool& recordChanged);

    // The last fill, to take back or to replace, and the puzzle it was made in.
    std::vector<PlacedLetter> lastFill_;
    std::vector<FillAnswer> lastAnswers_;
    QString fillFile_;
    // Every set of answers given for this puzzle, so that none comes twice.
    std::vector<std::vector<std::string>> given_;
    QByteArray givenFor_;

    // The search running now, and the record as it was when it started: its
    // result is applied only to that record.
    FillWorker* search_ = nullptr;
    Kind searchKind_ = Kind::First;
    PuzzleRecord searchBase_{};
    QString searchFile_;
    std::vector<std::string> shown_;  // the answers the running search put in last
    std::vector<FillAnswer> answersBefore_;  // the fill's answers when the search began
};

// What the optimising search's figures say of a fill: how many rare words,
// and the fewest the cheapest fill may have.
QString optimalityNote(const FillSearch& search);
