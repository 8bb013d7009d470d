/*
 * Turns a print title into a file name without extension, at most 100 characters long: " A/B: 1 "
 * gives "A_B_ 1".
 */
#include "Printer.h"

QString pdfFileStem(const QString& title)
{
    QString stem = title.trimmed().left(100);
    for (QChar& ch : stem)
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7f || QStringLiteral("/\\:*?\"<>|").contains(ch))
            ch = u'_';
    // A leading dot would hide the file.
    if (stem.startsWith(u'.'))
        stem[0] = u'_';
    return stem.isEmpty() ? QStringLiteral("untitled") : stem;
}
