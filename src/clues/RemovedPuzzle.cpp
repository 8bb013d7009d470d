#include "RemovedPuzzle.h"
#include "platform/FileError.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

QString removedPuzzleName(const QString& path)
{
    const int slash = int(path.lastIndexOf('/'));
    const int dot = int(path.lastIndexOf('.'));
    const QString stem = dot > slash ? path.left(dot) : path;
    return stem + QStringLiteral(".PL!");
}

void renameKeepingExisting(const QString& from, const QString& to)
{
    const QByteArray src = QFile::encodeName(from);
    const QByteArray dst = QFile::encodeName(to);
    // The rename of the run-time library refuses to replace a file; on Linux
    // only the no-replace flag keeps rename from doing so silently.
    if (::renameat2(AT_FDCWD, src.constData(), AT_FDCWD, dst.constData(), RENAME_NOREPLACE) == 0)
        return;
    int err = errno;
    if (err == EINVAL || err == ENOSYS) {
        // A file system without the flag: look first, then rename.
        struct stat st;
        if (::lstat(dst.constData(), &st) == 0)
            throw FileError(FileError::AccessDenied);
        if (std::rename(src.constData(), dst.constData()) == 0)
            return;
        err = errno;
    }
    if (err == EEXIST)
        throw FileError(FileError::AccessDenied);
    throw FileError(FileError::codeFromErrno(err));
}
