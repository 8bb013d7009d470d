#include "ShowWarning.h"
#include "platform/ModalSeam.h"
#include "platform/Sound.h"

void ShowWarning(const QString& text)
{
    // The warning sound plays whatever the sound switch says.
    sound().playAsync(QStringLiteral("PLXSFX2.WAV"));
    modalSeam().messageBox(text, QStringLiteral("Palimphrase Warning"), MsgIcon::Stop, MsgButtons::Ok);
}
