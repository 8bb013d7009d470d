// The grid handlers of the main window.
#include "Palimphrase.h"
#include "Pictures.h"
#include "grid/GridDisplay.h"
#include "grid/ScreenColours.h"
#include "platform/FileError.h"
#include "platform/PaintBox.h"
#include "puzzle/SharedState.h"

#include <QApplication>
#include <QTimer>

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
    // Timing runs end the program once the first grid is on screen.
    static const bool quitAfterPaint = qEnvironmentVariableIsSet("PLXWDEMO_QUIT_AFTER_FIRST_PAINT");
    if (quitAfterPaint && isVisible())
        QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    // What the first paint does not need is made after it.
    if (!pastFirstPaint_) {
        pastFirstPaint_ = true;
        QTimer::singleShot(0, this, [this] { AfterFirstPaint(); });
    }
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
