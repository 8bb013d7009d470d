#pragma once
#include <QString>

// The byline shown under the clue list: "by " and the author named for the
// puzzle in the byline file beside it, or "an Palimphrase puzzle".
QString LookUpByline(const QString& puzzlePath);

inline const QString kBylineFileName = QStringLiteral("PALIMPX.BYS");
inline const QString kNoByline = QStringLiteral("an Palimphrase puzzle");
