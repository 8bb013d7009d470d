#include "SafeFile.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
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

Replacement::Replacement(const QString& path, AtName atName) : path_(QFile::encodeName(path)), atName_(atName) {}

Replacement::~Replacement()
{
    discard();
}

int Replacement::begin()
{
    discard();
    target_ = path_;
    replacesFile_ = keepMode_ = false;
    folderRefused_ = false;
    struct stat st;
    bool present = ::lstat(target_.constData(), &st) == 0;
    if (present && atName_ == AtName::NewOnly)
        return EEXIST;
    if (present && S_ISLNK(st.st_mode) && atName_ == AtName::FollowLink) {
        // A dangling link has nothing to follow: the link itself is replaced.
        target_ = resolvedTarget(path_);
        present = ::stat(target_.constData(), &st) == 0;
    }
    if (present && S_ISLNK(st.st_mode)) {
        // What was read through the link becomes no more readable by others
        // than it was where the link led; it is ours to write from now on.
        struct stat led;
        if (::stat(target_.constData(), &led) == 0 && S_ISREG(led.st_mode)) {
            keepMode_ = true;
            oldMode_ = (led.st_mode & (led.st_gid == ::getegid() ? 0777 : 0707)) | 0600;
        }
    } else if (present) {
        if (S_ISDIR(st.st_mode))
            return atName_ == AtName::FollowLink ? EPERM : EISDIR;
        if (!S_ISREG(st.st_mode) && atName_ != AtName::ReplaceAny)
            return EPERM;
        if (S_ISREG(st.st_mode)) {
            // A file we may not write stays as it is, though its folder would
            // let us rename another over it.
            if (atName_ != AtName::ReplaceAny && ::faccessat(AT_FDCWD, target_.constData(), W_OK, AT_EACCESS) != 0)
                return errno;
            replacesFile_ = keepMode_ = true;
            oldMode_ = st.st_mode & 07777;
            oldUid_ = st.st_uid;
            oldGid_ = st.st_gid;
        }
    }
    fd_ = createTemporary(target_, &temp_);
    if (fd_ < 0) {
        folderRefused_ = true;
        return errno;
    }
    return 0;
}

namespace {

// rename(), or for a new file only a rename that never replaces what another
// program put at the name meanwhile.
int renameOver(const QByteArray& from, const QByteArray& to, bool newOnly)
{
    if (!newOnly)
        return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without the flag: a hard link is never made over a name either.
    if (::link(from.constData(), to.constData()) != 0)
        return errno;
    ::unlink(from.constData());
    return 0;
}

void syncFolderOf(const QByteArray& path)
{
    const QByteArray folder = path.left(path.lastIndexOf('/') + 1);
    const int dirFd = ::open(folder.isEmpty() ? "." : folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

} // namespace

int Replacement::commit()
{
    if (fd_ < 0)
        return EBADF;
    if (keepMode_)
        ::fchmod(fd_, oldMode_);
    if (replacesFile_) {
        if (::geteuid() == 0 && ::fchown(fd_, oldUid_, oldGid_) != 0) {
            // Keeping the owner is a courtesy; the content is what matters.
        }
    }
    int result = 0;
    if (::fsync(fd_) != 0)
        result = errno;
    if (::close(fd_) != 0 && result == 0 && errno != EINTR)
        result = errno;
    fd_ = -1;
    if (result == 0)
        result = renameOver(temp_, target_, atName_ == AtName::NewOnly);
    if (result != 0) {
        ::unlink(temp_.constData());
        temp_.clear();
        return result;
    }
    temp_.clear();
    // The new name is only safe once the folder is on disk too.
    syncFolderOf(target_);
    return 0;
}

void Replacement::discard()
{
    // Gone before its lock goes, so that nobody takes it for litter meanwhile.
    if (!temp_.isEmpty())
        ::unlink(temp_.constData());
    temp_.clear();
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

int replace(const QString& path, const Writer& write, const Writer& writeInPlace, AtName atName)
{
    Replacement file(path, atName);
    if (const int err = file.begin()) {
        if (!file.folderRefused() || !folderTakesNoFile(err) || !writeInPlace || !file.replacesFile())
            return err;
        // The folder is not ours but the file is: write it where it is, never
        // through a link that was not to be followed.
        const int inPlace = openRegular(QFile::decodeName(file.target()),
                                        O_RDWR | (atName == AtName::FollowLink ? 0 : O_NOFOLLOW));
        if (inPlace < 0)
            return errno;
        int result = writeInPlace(inPlace);
        if (result == 0 && ::fsync(inPlace) != 0 && errno != EINVAL)
            result = errno;
        if (::close(inPlace) != 0 && result == 0 && errno != EINTR)
            result = errno;
        return result;
    }
    if (const int err = write(file.fd()))
        return err;  // the hidden file goes with file
    return file.commit();
}

int writeWhole(const QString& path, const QByteArray& bytes, AtName atName)
{
    return replace(
        path, [&](int fd) { return writeAt(fd, bytes.constData(), std::size_t(bytes.size()), 0); }, nullptr, atName);
}

QString writeErrorReason(int err)
{
    switch (err) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("the disk is full");
    case EISDIR:
        return QStringLiteral("it is a folder");
    case EPERM:
        return QStringLiteral("it is not a regular file");
    case EEXIST:
        return QStringLiteral("it already exists");
    case EWOULDBLOCK:
        return QStringLiteral("another copy of the program kept it locked");
    default:
        return QString::fromLocal8Bit(std::strerror(err));
    }
}

QString UpdateLock::lockPathFor(const QString& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return path.left(slash + 1) + '.' + path.mid(slash + 1) + QStringLiteral(".lock");
}

UpdateLock::UpdateLock(const QString& path)
{
    const QByteArray lock = QFile::encodeName(lockPathFor(path));
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    fd_ = ::open(lock.constData(), O_RDWR | O_CREAT | flags, 0666);
    if (fd_ < 0 && folderTakesNoFile(errno))
        fd_ = ::open(lock.constData(), O_RDONLY | flags);
    if (fd_ < 0) {
        // No lock file and no way to make one: nobody can rename a file here either.
        error_ = errno == ENOENT || folderTakesNoFile(errno) ? 0 : errno;
        return;
    }
    struct stat st;
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        error_ = EPERM;
        ::close(fd_);
        fd_ = -1;
        return;
    }
    // Another copy holds it only from its read to its rename: a moment.
    const std::time_t giveUp = std::time(nullptr) + kLockWait;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::time(nullptr) >= giveUp) {
            error_ = errno == EINTR ? EWOULDBLOCK : errno;
            ::close(fd_);
            fd_ = -1;
            return;
        }
        ::usleep(10'000);
    }
}

UpdateLock::~UpdateLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace SafeFile
