#pragma once
#include "Autofill.h"
#include "puzzle/PuzzleRecord.h"

#include <QObject>
#include <QString>
#include <memory>

class QThread;

// One autofill search, run on a thread of its own over a copy of the record,
// so that the window keeps answering while it runs. The result comes back by
// a queued call on the interface thread; what becomes of it is the caller's
// choice, since only the caller knows whether the puzzle is still the one.
class FillWorker : public QObject {
    Q_OBJECT
public:
    // words must outlive the worker; options.control is the worker's own.
    FillWorker(const PuzzleRecord& record, const WordList& words, FillOptions options, QObject* parent = nullptr);
    // Cancels a search still running and waits for it to end.
    ~FillWorker() override;

    void start();
    // Asks the search to stop; its result still comes, as Cancelled.
    void cancel();
    bool cancelled() const { return control_.cancel.load(); }
    // 0..1000.
    int progress() const { return control_.progress.load(); }
    bool running() const;
    // Blocks until the search has ended (tests, and the way out).
    void wait();

    // The record searched.
    const PuzzleRecord& record() const { return record_; }
    const FillOptions& options() const { return options_; }
    // What went wrong when the search failed rather than ended.
    const QString& error() const { return error_; }

signals:
    // On the interface thread, once, when the search has ended.
    void finished(const FillSearch& search);
    // On the interface thread, for the first fill and each cheaper one the
    // optimising search finds before it ends.
    void improved(const FillSearch& search);

private:
    const PuzzleRecord record_;
    const WordList& words_;
    FillOptions options_;
    FillControl control_;
    QString error_;
    QThread* thread_ = nullptr;
};
