#include "SafeFile.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFile {

namespace {

int closeKeepingErrno(int fd)
{
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return -1;
}

// The file a write really goes to: a link is followed, so the link stays.
QByteArray resolvedTarget(const QByteArray& path)
{
    struct stat st;
    if (::lstat(path.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char real[PATH_MAX];
        if (::realpath(path.constData(), real))
            return QByteArray(real);
    }
    return path;
}

bool folderTakesNoFile(int err)
{
    return err == EACCES || err == EPERM || err == EROFS;
}

} // namespace

int openRegular(const QString& path, int flags)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    // Looked at before opening: opening a device can already do something.
    if (::stat(native.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        errno = EPERM;
        return -1;
    }
    int fd;
    do {
        fd = ::open(native.constData(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return -1;
    // And again on what was opened, in case it was swapped in between.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EPERM;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

std::optional<QByteArray> readRegular(const QString& path, qint64 limit, bool* more)
{
    const int fd = openRegular(path, O_RDONLY);
    if (fd < 0)
        return std::nullopt;
    QByteArray all;
    char block[65536];
    bool beyond = false;
    for (;;) {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            closeKeepingErrno(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        const qint64 room = limit - all.size();
        if (n > room) {
            all.append(block, room);
            beyond = true;
            break;
        }
        all.append(block, n);
    }
    ::close(fd);
    if (more)
        *more = beyond;
    return all;
}

namespace {

bool isTemporaryOf(const QByteArray& entry, const QByteArray& name)
{
    const QByteArray prefix = '.' + name + '.';
    if (!entry.startsWith(prefix))
        return false;
    const QByteArray digits = entry.mid(prefix.size());
    if (digits.isEmpty() || digits.size() > 8)
        return false;
    for (const char ch : digits)
        if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f')))
            return false;
    return true;
}

} // namespace

void removeStaleTemporaries(const QByteArray& target)
{
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = target.left(slash + 1);
    const QByteArray name = target.mid(slash + 1);
    DIR* dir = ::opendir(folder.isEmpty() ? "." : folder.constData());
    if (!dir)
        return;
    const std::time_t now = std::time(nullptr);
    while (const dirent* e = ::readdir(dir)) {
        const QByteArray entry(e->d_name);
        if (!isTemporaryOf(entry, name))
            continue;
        const QByteArray path = folder + entry;
        struct stat st;
        if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()
            || now - st.st_mtime < kStaleAfter)
            continue;
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened;
        // Removed only while we hold its lock, and only the file we looked at.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && opened.st_ino == st.st_ino
            && opened.st_dev == st.st_dev)
            ::unlink(path.constData());
        ::close(fd);
    }
    ::closedir(dir);
}

int createTemporary(const QByteArray& target, QByteArray* temp)
{
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = target.left(slash + 1);
    const QByteArray name = target.mid(slash + 1);
    removeStaleTemporaries(target);
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        *temp = folder + '.' + name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 16);
        // A new file takes the permissions the user's umask gives, as a created one would.
        fd = ::open(temp->constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST && errno != EINTR)
            break;
    }
    if (fd < 0) {
        temp->clear();
        return -1;
    }
    // Nobody else has the file yet, so the lock is had at once.
    ::flock(fd, LOCK_EX | LOCK_NB);
    return fd;
}

int writeAt(int fd, const void* data, std::size_t size, off_t offset)
{
    const char* p = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, p + done, size - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return ENOSPC;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

int replace(const QString& path, const Writer& write, const Writer& writeInPlace)
{
    const QByteArray target = resolvedTarget(QFile::encodeName(path));
    struct stat old;
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return EPERM;
    // A file we may not write stays as it is, though its folder would let us
    // rename another over it.
    if (exists && ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
        return errno;

    QByteArray temp;
    int fd = createTemporary(target, &temp);
    if (fd < 0) {
        const int err = errno;
        if (!exists || !folderTakesNoFile(err) || !writeInPlace)
            return err;
        // The folder is not ours but the file is: write it where it is.
        const int inPlace = openRegular(path, O_RDWR);
        if (inPlace < 0)
            return errno;
        int result = writeInPlace(inPlace);
        if (result == 0 && ::fsync(inPlace) != 0 && errno != EINVAL)
            result = errno;
        if (::close(inPlace) != 0 && result == 0 && errno != EINTR)
            result = errno;
        return result;
    }

    int result = write(fd);
    if (result == 0 && exists) {
        ::fchmod(fd, old.st_mode & 07777);
        if (::geteuid() == 0 && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Keeping the owner is a courtesy; the content is what matters.
        }
    }
    if (result == 0 && ::fsync(fd) != 0)
        result = errno;
    if (::close(fd) != 0 && result == 0 && errno != EINTR)
        result = errno;
    if (result == 0 && ::rename(temp.constData(), target.constData()) != 0)
        result = errno;
    if (result != 0) {
        ::unlink(temp.constData());
        return result;
    }
    // The new name is only safe once the folder is on disk too.
    const QByteArray folder = target.left(target.lastIndexOf('/') + 1);
    const int dirFd = ::open(folder.isEmpty() ? "." : folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return 0;
}

} // namespace SafeFile
