/*
 * Writes a file under a hidden temporary name beside its destination and then renames it into
 * place. The order is open(), write() as often as needed, flush(), commit(); flush() closes the
 * descriptor, and commit() accepts only a closed one. Between calls fd and temporary hold the
 * state, and cancel(), which the destructor also runs, clears away whatever they still name.
 */
#include "ReplacingFile.h"

#include <QRandomGenerator>
#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plxsetup {

namespace {

// Matches the names open() makes, where a 32-bit number in hex has one to eight digits: for
// CAT.PLX, .CAT.PLX.1f3a fits and .CAT.PLX.bak does not.
bool isTemporaryOf(const QByteArray& entry, const QByteArray& name)
{
    const QByteArray prefix = '.' + name + '.';
    const QByteArray digits = entry.mid(prefix.size());
    if (!entry.startsWith(prefix) || digits.isEmpty() || digits.size() > 8)
        return false;
    for (const char ch : digits)
        if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f')))
            return false;
    return true;
}

}  // namespace

void removeStaleTemporaries(const QByteArray& destination)
{
    // Without a slash lastIndexOf() gives -1, so folder is empty, name is the whole text and the
    // current folder is searched.
    const qsizetype slash = destination.lastIndexOf('/');
    const QByteArray folder = destination.left(slash + 1);
    const QByteArray name = destination.mid(slash + 1);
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
        // The name may have changed hands since lstat(): O_NOFOLLOW fails on a link, and
        // O_NONBLOCK keeps a FIFO from holding up the call.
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

bool openRegularSource(QFile& file, const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    // Tested by name first, since merely opening a device can have effects, and once more on the
    // descriptor, as the name may lead elsewhere by then.
    if (::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // On success file owns fd and closes it; on failure it is still ours to close.
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

ReplacingFile::ReplacingFile(const QString& destination) : destination(QFile::encodeName(destination))
{
}

ReplacingFile::~ReplacingFile()
{
    cancel();
}

bool ReplacingFile::open()
{
    const qsizetype slash = destination.lastIndexOf('/');
    const QByteArray folder = destination.left(slash + 1);
    const QByteArray name = destination.mid(slash + 1);
    removeStaleTemporaries(destination);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder + '.' + name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 16);
        // O_EXCL fails if the name exists, even as a link, and the loop then tries another number.
        // Errors other than that and an interrupted call end it at once.
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            // Held until the file is flushed, so that another install leaves it alone.
            ::flock(fd, LOCK_EX | LOCK_NB);
            return true;
        }
        if (errno != EEXIST && errno != EINTR)
            break;
    }
    // Nothing was made under this name, so cancel() must not unlink it.
    temporary.clear();
    return false;
}

bool ReplacingFile::write(const char* data, qint64 size)
{
    // The system may take fewer bytes than asked, so the loop goes on from where the last call
    // stopped.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

bool ReplacingFile::flush(QFileDevice::Permissions permissions)
{
    mode_t mode = 0;
    const std::pair<QFileDevice::Permission, mode_t> bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR}, {QFileDevice::WriteOwner, S_IWUSR}, {QFileDevice::ExeOwner, S_IXUSR},
        {QFileDevice::ReadGroup, S_IRGRP}, {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH}, {QFileDevice::ExeOther, S_IXOTH},
    };
    for (const auto& [permission, bit] : bits)
        if (permissions & permission)
            mode |= bit;
    // fchmod() sets the exact mode, which the umask may have cut down in open(). fsync() comes
    // before the rename so that the final name does not get ahead of the data.
    bool ok = ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    // close() stands before ok so that it runs even after a failure; it also gives up the lock.
    ok = ::close(fd) == 0 && ok;
    fd = -1;
    return ok;
}

bool ReplacingFile::commit()
{
    // rename() replaces the name itself: a link there is not followed.
    const bool ok = fd < 0 && !temporary.isEmpty() && ::rename(temporary.constData(), destination.constData()) == 0;
    if (ok)
        temporary.clear();
    else
        cancel();
    return ok;
}

// May be called at any stage and more than once, since both fields are reset and a second call
// finds nothing to do.
void ReplacingFile::cancel()
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
    if (!temporary.isEmpty())
        ::unlink(temporary.constData());
    temporary.clear();
}

}  // namespace plxsetup
