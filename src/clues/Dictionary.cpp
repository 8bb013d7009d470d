#include "Dictionary.h"
#include "platform/IniFile.h"
#include "platform/ProgramLauncher.h"
#include "puzzle/SettingsKeys.h"
#include "puzzle/SharedState.h"
#include "puzzle/ShowWarning.h"

void LaunchDictionary(DictionaryLaunch& launch)
{
    // No longer than the dialog allows: a longer value can only come from
    // editing the file by hand. Its quotes are kept: "/opt/My Dict/dict" is
    // one program, not two words.
    const QString commandLine =
        settings->readString(SettingsKeys::PalimpxWin, SettingsKeys::UserDic, QString(), IniFile::Quotes::Keep)
            .left(kMaxDictionaryCommand);
    // Nothing to launch until the preferences name a dictionary.
    if (commandLine.isEmpty()) {
        ShowWarning(QStringLiteral("Dictionary not configured!"));
        return;
    }
    // A dictionary still running is brought forward rather than started twice.
    // The first command always launches: instance 0 runs nothing.
    ProgramLauncher& launcher = programLauncher();
    if (launch.instance != 0 && launcher.isRunning(launch.instance)) {
        launcher.bringForward(launch.instance);
        return;
    }
    // A failed start is not reported; it counts as not running next time.
    launch.instance = launcher.start(commandLine);
}
