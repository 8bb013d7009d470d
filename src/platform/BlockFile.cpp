#include "BlockFile.h"
#include "FileError.h"
#include "SafeFile.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The run-time code for a failure on path; DOS tells "path not found" apart
// from "file not found".
int codeFor(const QString& path, int err)
{
    if (err == ENOENT && path.contains('/')) {
        const QString folder = path.left(path.lastIndexOf('/'));
        if (!folder.isEmpty() && !QFile::exists(folder))
            err = ENOTDIR;
    }
    return FileError::codeFromErrno(err);
}

// Only a regular file is ever opened: a FIFO or a device is a file that
// cannot be opened.
int openOrThrow(const QString& path, int flags)
{
    if (path.isEmpty())
        throw FileError(FileError::FileNotFound);
    const int fd = SafeFile::openRegular(path, flags);
    if (fd < 0)
        throw FileError(codeFor(path, errno));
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

// Copies what lies beyond from in one file to the same place in another, a
// block at a time, so that no file's size decides how much memory it takes.
int copyTail(int from, int to, off_t start)
{
    char block[65536];
    for (off_t at = start;;) {
        const ssize_t n = ::pread(from, block, sizeof block, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return 0;
        if (const int err = SafeFile::writeAt(to, block, std::size_t(n), at))
            return err;
        at += n;
    }
}

void replaceOrThrow(const QString& path, const SafeFile::Writer& write, const SafeFile::Writer& writeInPlace)
{
    if (const int err = SafeFile::replace(path, write, writeInPlace))
        throw FileError(codeFor(path, err));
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
    // Opened for reading and writing as before, so a file we may not write
    // is still refused; the new content then goes beside it, with its tail.
    const int fd = openOrThrow(path, O_RDWR);
    try {
        replaceOrThrow(
            path,
            [&](int out) {
                if (const int err = SafeFile::writeAt(out, buffer, size, 0))
                    return err;
                return copyTail(fd, out, off_t(size));
            },
            [&](int in) { return SafeFile::writeAt(in, buffer, size, 0); });
    } catch (const FileError& e) {
        closeAndThrow(fd, e.code());
    }
    closeOrThrow(fd);
}

void create(const QString& path, const void* buffer, std::size_t size)
{
    if (path.isEmpty())
        throw FileError(FileError::FileNotFound);
    // An existing file must be one we may write, as creating over it demands.
    if (QFile::exists(path))
        closeOrThrow(openOrThrow(path, O_RDWR));
    replaceOrThrow(
        path, [&](int out) { return SafeFile::writeAt(out, buffer, size, 0); },
        [&](int in) {
            if (const int err = SafeFile::writeAt(in, buffer, size, 0))
                return err;
            return ::ftruncate(in, off_t(size)) == 0 ? 0 : errno;
        });
}

} // namespace BlockFile
