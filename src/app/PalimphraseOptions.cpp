// The main window's Options and Help commands: preferences, dictionary, help.
#include "Palimphrase.h"
#include "Windows.h"
#include "platform/HelpViewer.h"
#include "platform/HelpWindow.h"
#include "puzzle/Preferences.h"

namespace {
const QString kHelpFileName = QStringLiteral("Plxwdemo.hlp");
} // namespace

void TPalimphrase::Preferences1Click()
{
    Preferences->ShowModal();
}

void TPalimphrase::Dictionary1Click()
{
    LaunchDictionary(dictionaryLaunch_);
}

void TPalimphrase::OnHelpClick()
{
    helpViewer().open(kHelpFileName, HelpWindow::kContentsContext);
}
