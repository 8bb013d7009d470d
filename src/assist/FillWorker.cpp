/*
 * Runs findFill on a separate thread and posts its results back as queued calls, so that both
 * signals are emitted on the thread this object lives on. The control block is the link in the
 * other direction: cancel sets a flag in it for the search to read.
 */
#include "FillWorker.h"

#include <QMetaObject>
#include <QThread>
#include <exception>

FillWorker::FillWorker(const PuzzleRecord& record, const WordList& words, FillOptions options, QObject* parent)
    : QObject(parent), record_(record), words_(words), options_(std::move(options))
{
    options_.control = &control_;
    if (options_.optimiseNodes > 0)
        options_.better = [this](const FillSearch& search) {
            QMetaObject::invokeMethod(this, [this, search] { emit improved(search); }, Qt::QueuedConnection);
        };
}

FillWorker::~FillWorker()
{
    // The thread uses this object's members, so it must have ended before they go, and a QThread
    // must not be deleted while running.
    cancel();
    wait();
    delete thread_;
}

void FillWorker::start()
{
    // thread_ is never reset, so a worker runs one search and later calls do nothing.
    if (thread_)
        return;
    thread_ = QThread::create([this] {
        FillSearch search;
        try {
            search = findFill(record_, words_, options_);
        } catch (const std::exception& e) {
            // Nothing may cross the thread's edge: a search that failed found nothing.
            search = FillSearch{};
            error_ = QString::fromLocal8Bit(e.what());
        } catch (...) {
            search = FillSearch{};
            error_ = QStringLiteral("unknown error");
        }
        // Posted to this object: should it be gone by then, the call goes with it.
        QMetaObject::invokeMethod(
            this, [this, search = std::move(search)] { emit finished(search); }, Qt::QueuedConnection);
    });
    thread_->setObjectName(QStringLiteral("Autofill"));
    thread_->start();
}

void FillWorker::cancel()
{
    control_.cancel.store(true);
}

bool FillWorker::running() const
{
    return thread_ && thread_->isRunning();
}

void FillWorker::wait()
{
    if (thread_)
        thread_->wait();
}
