#pragma once
#include <QString>

// The byline shown under the clue list: "by " and the author named for the
// puzzle in the byline file beside it, or "an Palimphrase puzzle".
QString LookUpByline(const QString& puzzlePath);

// Names author as the author of the puzzle at puzzlePath in the byline file
// beside it, in place of any byline the file gave that name before; the file
// is made where there is none. Empty when done, else what stands in the way.
QString RecordByline(const QString& puzzlePath, const QString& author);

inline const QString kBylineFileName = QStringLiteral("PALIMPX.BYS");
inline const QString kNoByline = QStringLiteral("an Palimphrase puzzle");
