#pragma once

#include <QString>

namespace plxsetup {

// One launcher for the desktop's application menu.
struct DesktopEntry {
    QString name;
    QString program;           // run as one argument, never split
    QString workingDirectory;  // may be empty
    QString icon;              // a theme name or a file path
};

// A value of type string: backslash and control characters escaped, and a
// leading space kept.
QString escapeDesktopValue(const QString& value);

// One Exec argument: quoted when it holds a reserved character, with the
// characters that stay special inside quotes escaped, and % doubled.
QString quoteExecArgument(const QString& argument);

// The whole file, ready to write.
QByteArray desktopEntryText(const DesktopEntry& entry);

}  // namespace plxsetup
