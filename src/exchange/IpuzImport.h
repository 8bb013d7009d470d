#pragma once
#include "puzzle/PuzzleRecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// What reading an ipuz acrostic came to. On failure error says exactly what
// stands in the way and record is not to be used.
struct ImportResult {
    bool ok = false;
    QString error;
    QStringList warnings;   // imported all the same
    PuzzleRecord record{};  // a record that fits the grid, when ok
    QString title, author;
};

// The largest file read: an acrostic of 31 clues takes a few tens of KB.
inline constexpr qint64 kMaxIpuzBytes = 2 * 1024 * 1024;

// Reads an ipuz acrostic from its bytes (JSON, or JSONP wrapped in "ipuz(...)").
// A grid that does not fit the record is laid out again by the builder, every
// answer keeping its letters; what cannot be made to fit is refused.
ImportResult importIpuz(const QByteArray& data);
// The same from a file, which is read only when it is a regular file of at
// most kMaxIpuzBytes.
ImportResult importIpuzFile(const QString& path);

// The name proposed for the puzzle made from the ipuz file at ipuzPath, in
// that file's folder: the puzzle's title made a file name (letters, digits,
// "_" between words), else the ipuz file's own name; with ".PLX".
QString proposedPuzzleName(const QString& title, const QString& ipuzPath);
