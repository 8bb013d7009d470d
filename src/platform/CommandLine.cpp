/*
 * Splits a command line into words by shell quoting rules, without expanding variables or running
 * anything. One pass carries the quote state, the word so far and whether a word has begun. Quotes
 * do not end a word, so a"b c"d is the single word ab cd.
 */
#include "CommandLine.h"

std::optional<QStringList> splitCommandLine(const QString& commandLine)
{
    QStringList words;
    QString word;
    bool inWord = false;  // also true for a word made only of quotes: '' is an empty argument
    enum class Quote { None, Single, Double } quote = Quote::None;
    const qsizetype n = commandLine.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = commandLine[i];
        switch (quote) {
        case Quote::Single:
            if (c == '\'')
                quote = Quote::None;
            else
                word += c;
            break;
        case Quote::Double:
            if (c == '"') {
                // Inside double quotes a backslash escapes only the listed characters. Before any
                // other it is kept: "a\qb" gives a\qb, while "a\"b" gives a"b.
                quote = Quote::None;
            } else if (c == '\\' && i + 1 < n && QStringLiteral("$`\"\\\n").contains(commandLine[i + 1])) {
                // An escaped newline adds nothing, which joins the two lines.
                if (commandLine[++i] != '\n')
                    word += commandLine[i];
            } else {
                word += c;
            }
            break;
        case Quote::None:
            if (c == ' ' || c == '\t' || c == '\n') {
                // Runs of blanks add no empty words, because inWord is false after the first.
                if (inWord)
                    words << word;
                word.clear();
                inWord = false;
            } else if (c == '\'') {
                quote = Quote::Single;
                inWord = true;
            } else if (c == '"') {
                quote = Quote::Double;
                inWord = true;
            } else if (c == '\\') {
                // A trailing backslash is itself; one before a newline joins the lines.
                if (i + 1 >= n) {
                    word += c;
                    inWord = true;
                } else if (commandLine[++i] != '\n') {
                    word += commandLine[i];
                    inWord = true;
                }
            } else {
                word += c;
                inWord = true;
            }
            break;
        }
    }
    // An unclosed quote fails the whole line, unlike an empty line, which gives an empty list.
    if (quote != Quote::None)
        return std::nullopt;
    if (inWord)
        words << word;
    return words;
}
