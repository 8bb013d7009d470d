#include "BlockFile.h"
#include "FileError.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

int openOrThrow(const QString& path, int flags)
{
    if (path.isEmpty())
        throw FileError(FileError::FileNotFound);
    const QByteArray native = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(native.constData(), flags | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        int err = errno;
        // DOS tells "path not found" apart from "file not found".
        if (err == ENOENT && path.contains('/')) {
            const QString folder = path.left(path.lastIndexOf('/'));
            if (!folder.isEmpty() && !QFile::exists(folder))
                err = ENOTDIR;
        }
        throw FileError(FileError::codeFromErrno(err));
    }
    return fd;
}

void closeOrThrow(int fd)
{
    if (::close(fd) != 0 && errno != EINTR)
        throw FileError(FileError::codeFromErrno(errno));
}

// Closes the descriptor after a failed step without hiding that step's error.
[[noreturn]] void closeAndThrow(int fd, int code)
{
    ::close(fd);
    throw FileError(code);
}

void writeAll(int fd, const void* buffer, std::size_t size)
{
    const char* p = static_cast<const char*>(buffer);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, p + done, size - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            closeAndThrow(fd, FileError::codeFromErrno(errno));
        if (n == 0)
            closeAndThrow(fd, FileError::DiskFull);
        done += static_cast<std::size_t>(n);
    }
}

} // namespace

namespace BlockFile {

void readExisting(const QString& path, void* buffer, std::size_t size)
{
    const int fd = openOrThrow(path, O_RDWR);
    char* p = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, p + done, size - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            closeAndThrow(fd, FileError::codeFromErrno(errno));
        if (n == 0)
            closeAndThrow(fd, FileError::ReadBeyondEnd);
        done += static_cast<std::size_t>(n);
    }
    closeOrThrow(fd);
}

void writeExisting(const QString& path, const void* buffer, std::size_t size)
{
    const int fd = openOrThrow(path, O_RDWR);
    writeAll(fd, buffer, size);
    closeOrThrow(fd);
}

void create(const QString& path, const void* buffer, std::size_t size)
{
    const int fd = openOrThrow(path, O_RDWR | O_CREAT | O_TRUNC);
    writeAll(fd, buffer, size);
    closeOrThrow(fd);
}

} // namespace BlockFile
