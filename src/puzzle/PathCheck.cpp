/*
 * Finds control characters and the two Unicode separators, which have categories of their own.
 */
#include "PathCheck.h"

bool holdsControlCharacter(const QString& path)
{
    for (const QChar c : path)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return true;
    return false;
}
