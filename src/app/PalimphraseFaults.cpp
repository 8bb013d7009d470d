// How the main window stands up to faults: a command-line puzzle gone by the
// first paint, a file name that would break the settings file, and a settings
// file that cannot be written.
#include "Palimphrase.h"
#include "platform/ErrorGuard.h"
#include "platform/FileError.h"
#include "platform/IniFile.h"
#include "platform/Panel.h"
#include "puzzle/PathCheck.h"
#include "puzzle/SharedState.h"
#include "puzzle/ShowWarning.h"

#include <QTimer>

void TPalimphrase::FirstPaintReadFailed(const QString& text)
{
    // At once, so that nothing of the file stays in memory and no blank
    // record can be saved over it.
    PuzzleMode = NoPuzzle;
    puzzle.clear();
    puzzleFile.clear();
    for (QAction* a : {Save1, Print1, ScorePuzzle1, ReverttoSaved1})
        a->setEnabled(false);
    // The box runs an event loop of its own, which must not happen inside the
    // paint: the window is put back and the error shown once the event is over.
    QTimer::singleShot(0, this, [this, text] {
        for (QWidget* w : std::initializer_list<QWidget*>{AcrosticPanel, AcrosticPanel2, ToolPanel})
            w->hide();
        setWindowTitle(QStringLiteral("Palimphrase Demo"));
        showLaunchLogo();
        showErrorBox(text);
    });
}

bool TPalimphrase::RefusedFileName(const QString& path)
{
    if (!holdsControlCharacter(path))
        return false;
    ShowWarning(kControlCharacterInName);
    return true;
}

void TPalimphrase::WriteLayoutSetting(const QString& section, const QString& key, const QString& value)
{
    // A settings file that cannot be written must not stop a layout half-way:
    // the first failure is kept and reported once the window is whole.
    try {
        settings->writeString(section, key, value);
    } catch (const AppError& e) {
        if (!layoutSettingsError_)
            layoutSettingsError_ = e.message();
    }
}

void TPalimphrase::ReportLayoutSettingsError()
{
    if (!layoutSettingsError_)
        return;
    const QString text = *layoutSettingsError_;
    layoutSettingsError_.reset();
    throw AppError(text);
}
