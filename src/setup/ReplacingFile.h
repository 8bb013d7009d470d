#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace plxsetup {

// Opens a source file for reading only if it is a regular file (a link to
// one is fine), without blocking on a FIFO or a device.
bool openRegularSource(QFile& file, const QString& path);

// A file of the install written whole or not at all: the bytes go into a new
// file beside the destination, which commit() flushes and renames over it.
// Whatever is at the destination, a planted link included, is replaced and
// never written through.
// The hidden files ".NAME.xxxxxxxx" of a copy that a killed installer left
// behind: this user's, unchanged for kStaleAfter seconds and locked by nobody
// (a running copy holds its lock). open() removes them first.
inline constexpr int kStaleAfter = 30;
void removeStaleTemporaries(const QByteArray& destination);

class ReplacingFile {
public:
    explicit ReplacingFile(const QString& destination);
    ~ReplacingFile();  // anything not committed is taken away again

    bool open();
    bool write(const char* data, qint64 size);
    // Gives the new file its permissions and puts it on disk.
    bool flush(QFileDevice::Permissions permissions);
    // Renames the flushed file over the destination.
    bool commit();
    void cancel();

private:
    QByteArray destination;
    QByteArray temporary;
    int fd = -1;
};

}  // namespace plxsetup
