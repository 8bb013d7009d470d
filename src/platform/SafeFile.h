#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// File access that cannot hang on a FIFO or a device, cannot run out of
// memory on a file that never ends, and never leaves a half-written file.
namespace SafeFile {

// No text file of the program's comes anywhere near this size.
inline constexpr qint64 kMaxTextFile = 4 * 1024 * 1024;

// Opens an existing regular file (a link to one is fine) without blocking on
// it. Returns the descriptor, or -1 with errno set; a FIFO, a device or a
// socket is never opened and gives EPERM.
int openRegular(const QString& path, int flags);

// The first limit bytes of a regular file; nullopt when it cannot be opened
// or read. *more tells whether the file holds more than that.
std::optional<QByteArray> readRegular(const QString& path, qint64 limit, bool* more = nullptr);

// Writes into a descriptor; returns 0 or an errno value.
using Writer = std::function<int(int fd)>;

// Gives the file at path new content, whole or not at all: write() fills a
// new file beside it (beside the file a link names), which is flushed to
// disk and renamed over it with the old file's permissions. Where the folder
// takes no new file but the file exists and may be written, writeInPlace()
// gets the file itself. Returns 0 or an errno value; on failure the old file
// is as it was. Anything at path but a regular file is refused with EPERM.
int replace(const QString& path, const Writer& write, const Writer& writeInPlace);

// A new hidden file ".NAME.xxxxxxxx" beside target, created exclusively (a
// link or anything else already there is never opened) and locked for as long
// as the descriptor stays open, so that a later write can tell it from the
// litter of a killed program, which goes first. Returns the descriptor with *temp set, or -1
// with errno set.
int createTemporary(const QByteArray& target, QByteArray* temp);

// Removes the hidden files of earlier writes to target that a killed program
// left behind: ".NAME." and up to eight hex digits, a regular file of this
// user's, unchanged for kStaleAfter seconds and locked by nobody. A running
// write holds its lock, so nothing it is still writing is touched.
inline constexpr int kStaleAfter = 30;
void removeStaleTemporaries(const QByteArray& target);

// pwrite of the whole buffer at offset; 0 or an errno value (ENOSPC when the
// disk takes no more).
int writeAt(int fd, const void* data, std::size_t size, off_t offset);

} // namespace SafeFile
