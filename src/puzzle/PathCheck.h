#pragma once
#include <QString>

// A file name that holds a line break or another control character: such a
// path would break the settings file it is written to, so it is refused
// before anything is read or written.
bool holdsControlCharacter(const QString& path);

inline const QString kControlCharacterInName =
    QStringLiteral("A file name with a line break or another control character cannot be used.");
