// The grid handlers of the main window.
#include "Palimphrase.h"
#include "grid/GridDisplay.h"
#include "platform/PaintBox.h"

#include <QApplication>

void TPalimphrase::GridImagePaint()
{
    paintGridImage(GridImage->canvas(), GridImage->width(), GridImage->height());
    // Timing runs end the program once the first grid is on screen.
    static const bool quitAfterPaint = qEnvironmentVariableIsSet("PLXWDEMO_QUIT_AFTER_FIRST_PAINT");
    if (quitAfterPaint && isVisible())
        QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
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
