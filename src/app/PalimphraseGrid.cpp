// The grid handlers of the main window.
#include "Palimphrase.h"
#include "Pictures.h"
#include "grid/GridDisplay.h"
#include "grid/ScreenColours.h"
#include "platform/ErrorGuard.h"
#include "platform/FileError.h"
#include "platform/PaintBox.h"
#include "puzzle/SharedState.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

namespace {

// The painted window has gone to the display; a timing run ends here, without
// the clean-up of windows that a person's run does at its end.
[[noreturn]] void endAtFirstPaint()
{
    std::fflush(nullptr);
    ::_exit(0);
}

// Watches the grid's first paint on screen, then goes.
class FirstScreenPaint : public QObject {
public:
    FirstScreenPaint(QWidget* box, std::function<void()> then) : QObject(box), then_(std::move(then))
    {
        box->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            // Queued: it runs once this paint has reached the display.
            QMetaObject::invokeMethod(parent(), then_, Qt::QueuedConnection);
            deleteLater();
            parent()->removeEventFilter(this);
        }
        return false;
    }

private:
    std::function<void()> then_;
};

} // namespace

void TPalimphrase::WatchFirstPaint()
{
    new FirstScreenPaint(GridImage, [this] {
        // Timing runs measure the way to the first paint and end there.
        static const bool quitAfterPaint = qEnvironmentVariableIsSet("PLXWDEMO_QUIT_AFTER_FIRST_PAINT");
        if (quitAfterPaint)
            endAtFirstPaint();
        AfterFirstPaint();
    });
}

void TPalimphrase::GridImagePaint()
{
    const bool firstPaint = PuzzleMode == PendingOpen;
    try {
        paintGridImage(GridImage->canvas(), GridImage->width(), GridImage->height());
    } catch (const AppError& e) {
        // The command-line puzzle changed since start-up.
        if (!firstPaint)
            throw;
        FirstPaintReadFailed(e.message());
        return;
    }
    // The first paint read the command-line puzzle and set the mode: the
    // commands that follow the mode (the assistant's) follow it now too.
    if (firstPaint && PuzzleMode == EditingAcrostic)
        QMetaObject::invokeMethod(this, [this] { guardEvent([this] { Document.announceMode(); }); }, Qt::QueuedConnection);
}

void TPalimphrase::AfterFirstPaint()
{
    setWindowIcon(QIcon(programIcon()));
}

void TPalimphrase::HighlightRun(int col, int row, const QColor& fillColour)
{
    ::HighlightRun(GridImage->canvas(), col, row, fillColour);
    GridImage->update();
}

void TPalimphrase::ClearCursor()
{
    ::ClearCursor(GridImage->canvas());
    GridImage->update();
}
