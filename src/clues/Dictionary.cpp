#include "Dictionary.h"
#include "platform/IniFile.h"
#include "platform/ProgramLauncher.h"
#include "puzzle/SettingsKeys.h"
#include "puzzle/SharedState.h"
#include "puzzle/ShowWarning.h"

void LaunchDictionary(DictionaryLaunch& launch)
{
    // 1. A longer value can only come from editing the file by hand. Its
    // quotes are kept: "/opt/My Dict/dict" is one program, not two words.
    const QString commandLine =
        settings->readString(SettingsKeys::PalimpxWin, SettingsKeys::UserDic, QString(), IniFile::Quotes::Keep)
            .left(kMaxDictionaryCommand);
    // 2.
    if (commandLine.isEmpty()) {
        ShowWarning(QStringLiteral("Dictionary not configured!"));
        return;
    }
    // 3. The first command always launches: instance 0 runs nothing.
    ProgramLauncher& launcher = programLauncher();
    if (launch.instance != 0 && launcher.isRunning(launch.instance)) {
        launcher.bringForward(launch.instance);
        return;
    }
    // 4. A failed start is not reported; it counts as not running next time.
    launch.instance = launcher.start(commandLine);
}
