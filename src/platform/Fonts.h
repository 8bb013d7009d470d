#pragma once
#include <QString>

// The face the program calls "System": a bold sans-serif screen font. Arial
// resolves to the metric-compatible Liberation Sans through fontconfig.
inline const QString kSystemFontFace = QStringLiteral("Arial");

// Maps the program's face names to what fontconfig knows ("System" is ours).
QString resolveFontFace(const QString& face);
