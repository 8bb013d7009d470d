/*
 * Runs autofill searches for the open puzzle and puts their fills onto the global record. A search
 * works in a FillWorker on a copy of the record, and its signals come back through fillImproved
 * and searchEnded, which act just for the worker that search_ points to. Before a fill is taken,
 * the record must still match searchBase_ byte for byte, so an edit made meanwhile wins over the
 * search. The last fill, its answers and its file are remembered for undo, for the message and for
 * a search for another fill.
 */
#include "FillSession.h"
#include "puzzle/Answers.h"
#include "puzzle/CellChoice.h"
#include "FillWorker.h"
#include "platform/ErrorGuard.h"
#include "puzzle/SharedState.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <algorithm>

namespace {

QByteArray recordBytes(const PuzzleRecord& rec)
{
    return QByteArray(reinterpret_cast<const char*>(&rec), sizeof rec);
}

// The clues of the new fill whose answer is not the one the fill before gave.
int answersChanged(const std::vector<FillAnswer>& before, const std::vector<FillAnswer>& now)
{
    // Matches by clue and word together: if CAT and DOG become CAT and DIG for the same clues, the
    // result is 1. A clue that had no answer before counts as changed.
    int changed = 0;
    for (const FillAnswer& a : now)
        changed += int(std::none_of(before.begin(), before.end(),
                                    [&](const FillAnswer& b) { return b.clue == a.clue && b.word == a.word; }));
    return changed;
}

} // namespace

QString optimalityNote(const FillSearch& search)
{
    if (search.optimality == FillSearch::Optimality::Proven && search.outcome == FillSearch::Outcome::Filled)
        return QStringLiteral("The commonest fill there is.");
    if (search.optimality == FillSearch::Optimality::Proven && search.outcome == FillSearch::Outcome::NoFill)
        return QStringLiteral("No fill exists.");
    // A Proven result that was neither filled nor without a fill ends here too, since the outcome
    // is not Filled. What passes has a fill with a gap left, for example 3 rare words where at
    // least 1 is needed.
    if (search.cost < 0 || search.outcome != FillSearch::Outcome::Filled
        || search.optimality == FillSearch::Optimality::NotSought
        || search.optimality == FillSearch::Optimality::Unavailable)
        return {};
    const QString rare = search.rareWords == 1 ? QStringLiteral("1 rare word") : QStringLiteral("%1 rare words").arg(search.rareWords);
    return QStringLiteral("%1; the best possible has at least %2.").arg(rare).arg(search.rareAtLeast);
}

bool constructingPuzzle()
{
    return PuzzleMode == EditingGrid || PuzzleMode == EditingAcrostic;
}

FillSession::FillSession(QObject* parent) : QObject(parent) {}

void FillSession::stopAll()
{
    // Cleared first, so that search_ never points to a deleted worker. The children include
    // workers cancelled earlier that have not finished yet.
    search_ = nullptr;
    qDeleteAll(findChildren<FillWorker*>(Qt::FindDirectChildrenOnly));
}

void FillSession::start(Kind kind, const WordList& words, const std::unordered_set<std::string>& refused)
{
    // The answer sets given belong to one quotation in one file.
    QByteArray key = puzzleFile.toUtf8() + '\0';
    key += QByteArray(reinterpret_cast<const char*>(puzzle.solution), sizeof puzzle.solution);
    // given_ collects every set shown for this key, and a change of file or solution empties it,
    // so a new quotation starts with nothing to avoid.
    if (key != givenFor_) {
        given_.clear();
        givenFor_ = key;
    }
    // Another fill is searched for with the last fill taken back, and
    // replaces it only once it is found.
    PuzzleRecord work = puzzle;
    // Another needs the last fill untouched on the record. If a letter of it was moved, the
    // request becomes First, which also decides the messages at the end.
    if (kind == Kind::Another && fillInPlace())
        undoFill(work, lastFill_);
    else
        kind = Kind::First;
    FillOptions options;
    // One core stays with the window; the fill is the same on any number.
    options.threads = std::max(1, QThread::idealThreadCount() - 1);
    options.refused = refused;
    options.avoid = given_;
    // After the first fill the search goes on for the cheapest.
    options.optimiseNodes = kOptimiseNodes;
    // The base is puzzle, not work: for Another, work already lacks the last fill, and comparing
    // with it would make the search outdated at once.
    searchBase_ = puzzle;
    searchFile_ = puzzleFile;
    searchKind_ = kind;
    // Kept apart because each fill shown overwrites lastAnswers_, while the count of changed
    // answers is against the fill from before the search.
    answersBefore_ = lastAnswers_;
    search_ = new FillWorker(work, words, std::move(options), this);
    FillWorker* worker = search_;
    // An empty shown_ means this search has put no fill on screen yet; takeResult chooses its path
    // by that.
    shown_.clear();
    connect(worker, &FillWorker::improved, this,
            [this, worker](const FillSearch& s) { guardEvent([&] { fillImproved(worker, s); }); });
    connect(worker, &FillWorker::finished, this,
            [this, worker](const FillSearch& s) { guardEvent([&] { searchEnded(worker, s); }); });
    emit starting(kind);
    worker->start();
}

int FillSession::progress() const
{
    return search_ ? std::clamp(search_->progress(), 0, 1000) : 0;
}

bool FillSession::cancel()
{
    if (!search_)
        return false;
    search_->cancel();
    // With search_ cleared, searchEnded only schedules the worker's deletion and ended is not
    // emitted for it. The worker stays a child until then, which is why wait and stopAll go
    // through the children.
    search_ = nullptr;
    return true;
}

bool FillSession::searchOutdated() const
{
    return !constructingPuzzle() || puzzleFile != searchFile_ || recordBytes(puzzle) != recordBytes(searchBase_);
}

void FillSession::keepSearchingAfterDefinitions()
{
    // The fill on screen stays the one the search compares against, with
    // the definitions now beside it.
    if (searching() && !shown_.empty())
        searchBase_ = puzzle;
}

void FillSession::wait()
{
    for (FillWorker* w : findChildren<FillWorker*>(Qt::FindDirectChildrenOnly)) {
        w->wait();
        // Runs the calls queued to the worker without waiting for the event loop. Deferred
        // deletion is not a MetaCall event, so a deleteLater from searchEnded does not take effect
        // in this loop.
        QCoreApplication::sendPostedEvents(w, QEvent::MetaCall);
    }
}

bool FillSession::showFill(FillWorker* worker, const FillSearch& search, QString& message)
{
    // The fill goes onto the record the search began from, in place of the
    // one it showed last, and becomes the one the search's result is for.
    PuzzleRecord work = worker->record();
    const AutofillResult r = applyFill(work, search);
    message = r.message;
    // Nothing has been assigned yet, so a fill that places no letter leaves the puzzle and the
    // remembered fill as they were.
    if (r.placed.empty())
        return false;
    std::vector<std::string> answers;
    for (const FillAnswer& a : search.answers)
        answers.push_back(a.word);
    given_.push_back(answers);
    shown_ = std::move(answers);
    puzzle = work;
    // Without this the next improvement would see the fill just shown as an edit and be dropped.
    searchBase_ = puzzle;
    lastFill_ = r.placed;
    lastAnswers_ = search.answers;
    fillFile_ = puzzleFile;
    return true;
}

void FillSession::fillImproved(FillWorker* worker, const FillSearch& search)
{
    // An outdated search is not stopped here; takeResult reports the change when it ends.
    if (worker != search_ || searchOutdated())
        return;
    QString message;
    if (showFill(worker, search, message))
        emit improved(optimalityNote(search));
}

void FillSession::searchEnded(FillWorker* worker, const FillSearch& search)
{
    // Deletion is deferred, so takeResult can still read the worker's record and error below.
    worker->deleteLater();
    // A search that was stopped, or whose puzzle went away, changes nothing.
    if (worker != search_)
        return;
    // Cleared before ended is emitted, so a search started by a handler of that signal keeps its
    // pointer.
    search_ = nullptr;
    bool recordChanged = false;
    const QString note = takeResult(worker, search, recordChanged);
    emit ended(note, recordChanged);
}

QString FillSession::takeResult(FillWorker* worker, const FillSearch& search, bool& recordChanged)
{
    if (searchOutdated())
        return QStringLiteral("The puzzle changed, so the autofill was stopped. It changed nothing.");
    if (search.outcome == FillSearch::Outcome::Cancelled)
        return QStringLiteral("The autofill was cancelled. Nothing was changed.");
    if (!worker->error().isEmpty())
        return QStringLiteral("The autofill failed (%1). Nothing was changed.").arg(worker->error());
    if (!shown_.empty()) {
        // Fills are on screen already: the last of them stays unless the
        // search ended with another.
        std::vector<std::string> answers;
        for (const FillAnswer& a : search.answers)
            answers.push_back(a.word);
        QString message;
        // showFill runs only for a fill that differs from the one on screen; an equal one leaves
        // recordChanged false and is not added to given_ twice.
        recordChanged = search.outcome == FillSearch::Outcome::Filled && answers != shown_
            && showFill(worker, search, message);
        shown_.clear();
        return withNotes(QStringLiteral("Autofill gave %1 clues an answer.").arg(lastAnswers_.size()), search);
    }
    // No improvement was shown, so the final result is applied here for the first time, and to a
    // copy until it is known to place letters.
    PuzzleRecord work = worker->record();
    const AutofillResult r = applyFill(work, search);
    if (r.placed.empty()) {
        if (searchKind_ == Kind::First && search.outcome == FillSearch::Outcome::NoFill
            && search.optimality == FillSearch::Optimality::Proven)
            return QStringLiteral("No fill exists: the free letters cannot all go into words of the list by the rules. Nothing was changed.");
        if (searchKind_ == Kind::Another && search.outcome == FillSearch::Outcome::NoFill)
            return QStringLiteral("No other fill exists: the last fill stays.");
        if (searchKind_ == Kind::Another && search.outcome == FillSearch::Outcome::TimedOut)
            return search.outerLimit
                ? QStringLiteral("No other fill was found in %1 seconds: the last fill stays.")
                      .arg(double(search.budget.count()) / 1000.0)
                : QStringLiteral("No other fill was found: the search gave up before trying every word. The last fill stays.");
        return r.message;
    }
    std::vector<std::string> answers;
    for (const FillAnswer& a : search.answers)
        answers.push_back(a.word);
    given_.push_back(std::move(answers));
    puzzle = work;
    lastFill_ = r.placed;
    lastAnswers_ = search.answers;
    fillFile_ = puzzleFile;
    recordChanged = true;
    return withNotes(r.message, search);
}

QString FillSession::withNotes(const QString& message, const FillSearch& search) const
{
    QString note = message;
    if (const QString gap = optimalityNote(search); !gap.isEmpty())
        note += ' ' + gap;
    // Reads lastAnswers_, so the new fill must be stored before this is called.
    if (searchKind_ == Kind::Another)
        note += QStringLiteral(" %1 of the %2 answers changed.")
                    .arg(answersChanged(answersBefore_, lastAnswers_))
                    .arg(lastAnswers_.size());
    return note;
}

bool FillSession::fillInPlace() const
{
    if (lastFill_.empty() || puzzleFile != fillFile_)
        return false;
    // Both directions must agree: the answer position points to the cell and the cell points back.
    // Edits elsewhere in the record do not matter.
    for (const PlacedLetter& p : lastFill_)
        if (puzzle.answer(p.answerIndex) != makeCellRef(p.cell.col, p.cell.row)
            || puzzle.use(p.cell.col, p.cell.row) != p.answerIndex)
            return false;
    return true;
}

bool FillSession::fillHolds(const std::string& word) const
{
    if (!fillInPlace())
        return false;
    // The remainder by 100 picks the answer, so index 305 asks for the text of 5. The text is read
    // from the puzzle as it stands.
    return std::any_of(lastFill_.begin(), lastFill_.end(),
                       [&](const PlacedLetter& p) { return answerText(puzzle, p.answerIndex % 100) == word; });
}

bool FillSession::undo()
{
    if (lastFill_.empty())
        return false;
    undoFill(puzzle, lastFill_);
    // A second undo then returns false, and the next request for another fill becomes a first one.
    // given_ keeps the set, so it is still avoided.
    lastFill_.clear();
    return true;
}

void FillSession::dropFillOfAnotherFile()
{
    // Only the list is dropped and the open puzzle is not touched. undo does not compare files
    // itself, so a list left here would be applied to the wrong puzzle.
    if (!lastFill_.empty() && puzzleFile != fillFile_)
        lastFill_.clear();
}
