#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// Splits a command line into words as a POSIX shell splits them: blanks
// separate words; single quotes keep everything; double quotes keep everything
// but a backslash before $ ` " \ or a newline; a backslash outside quotes
// keeps the next character. Nothing is expanded: ; | & $( ) < > and * stay
// plain characters of the words. nullopt when a quote is left open.
std::optional<QStringList> splitCommandLine(const QString& commandLine);
