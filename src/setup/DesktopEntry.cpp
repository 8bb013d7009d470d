/*
 * Turns a launcher description into the text of a desktop entry, one key to a line. Two layers of
 * escaping meet here: one for string values in general and one for the program argument inside
 * Exec. Empty Path and Icon values leave their lines out.
 */
#include "DesktopEntry.h"

#include <QByteArray>

namespace plxsetup {

QString escapeDesktopValue(const QString& value)
{
    QString out;
    out.reserve(value.size());
    // Only a space at index 0 needs the escape, since readers drop blanks after the equals sign:
    // two spaces and an "a" become "\s a".
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\t'))
            out += QLatin1String("\\t");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else if (c == QLatin1Char(' ') && i == 0)
            out += QLatin1String("\\s");
        else
            out += c;
    }
    return out;
}

QString quoteExecArgument(const QString& argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // An empty argument holds no reserved character, yet without quotes it would disappear from
    // the command line.
    bool needsQuotes = argument.isEmpty();
    for (const QChar c : argument)
        needsQuotes = needsQuotes || reserved.contains(c);

    QString out;
    // The percent sign is doubled with or without quotes, because it starts a field code in Exec.
    for (const QChar c : argument) {
        if (c == QLatin1Char('%'))
            out += QLatin1String("%%");
        else if (needsQuotes && QStringView(u"\"`$\\").contains(c))
            out += QLatin1Char('\\') + QString(c);
        else
            out += c;
    }
    return needsQuotes ? QLatin1Char('"') + out + QLatin1Char('"') : out;
}

QByteArray desktopEntryText(const DesktopEntry& entry)
{
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\n");
    text += QLatin1String("Name=") + escapeDesktopValue(entry.name) + QLatin1Char('\n');
    // Quoting comes first and value escaping second, because a reader undoes them in the opposite
    // order. The program /a$b becomes "/a\$b" with its quotes, and then "/a\\$b" in the file.
    text += QLatin1String("Exec=") + escapeDesktopValue(quoteExecArgument(entry.program)) + QLatin1Char('\n');
    if (!entry.workingDirectory.isEmpty())
        text += QLatin1String("Path=") + escapeDesktopValue(entry.workingDirectory) + QLatin1Char('\n');
    if (!entry.icon.isEmpty())
        text += QLatin1String("Icon=") + escapeDesktopValue(entry.icon) + QLatin1Char('\n');
    text += QLatin1String("Terminal=false\n");
    return text.toUtf8();
}

}  // namespace plxsetup
