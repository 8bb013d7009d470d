#pragma once

#include <QString>

namespace plxsetup {

inline constexpr int targetTextLimit = 63;

// What the edit box shows at start: the home folder with PLXWDEMO under it,
// or the same written with "~/" when the full path would not fit the box.
QString defaultTargetText(const QString& home);

// The folder the typed text names, or the reason it cannot be used.
struct TargetDirectory {
    QString path;
    QString refusal;  // empty when path can be used
};

// A leading "~/" (or a lone "~") means the home folder; one trailing "/" is
// dropped; a relative name is taken from the installer's current folder.
// Names that would change the structure of the menu command are refused.
TargetDirectory targetFromText(const QString& text, const QString& home, const QString& currentDirectory);

QString puzzlesDirectoryOf(const QString& target);

// One level, like the DOS call: true when the folder was made or is already
// there as a folder.
bool createDirectory(const QString& path);

}  // namespace plxsetup
