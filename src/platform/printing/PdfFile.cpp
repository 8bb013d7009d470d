#include "PdfFile.h"
#include "platform/SafeFile.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

PdfFile::PdfFile(QString target) : target_(std::move(target)) {}

PdfFile::~PdfFile()
{
    discard();
}

int PdfFile::create()
{
    discard();
    error_ = 0;
    const QByteArray native = QFile::encodeName(target_);
    struct stat st;
    // rename() would refuse it only after the whole document was drawn.
    if (::lstat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode))
        return EISDIR;
    fd_ = SafeFile::createTemporary(native, &temp_);
    if (fd_ < 0)
        return errno;
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return 0;
}

qint64 PdfFile::writeData(const char* data, qint64 size)
{
    // After the first failure nothing more is tried: the document is lost anyway.
    if (fd_ < 0 || error_ != 0)
        return -1;
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd_, data + done, std::size_t(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error_ = n < 0 ? errno : ENOSPC;
            return -1;
        }
        done += n;
    }
    return done;
}

int PdfFile::commit()
{
    if (fd_ < 0)
        return error_ != 0 ? error_ : EBADF;
    int result = error_;
    if (result == 0 && ::fsync(fd_) != 0)
        result = errno;
    if (::close(fd_) != 0 && result == 0 && errno != EINTR)
        result = errno;
    fd_ = -1;
    QIODevice::close();
    // rename() replaces the name itself: a link or a FIFO there is not followed.
    if (result == 0 && ::rename(temp_.constData(), QFile::encodeName(target_).constData()) != 0)
        result = errno;
    if (result != 0) {
        ::unlink(temp_.constData());
        error_ = result;
    }
    temp_.clear();
    return result;
}

void PdfFile::discard()
{
    // Gone before its lock goes, so that nobody takes it for litter meanwhile.
    if (!temp_.isEmpty())
        ::unlink(temp_.constData());
    temp_.clear();
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (isOpen())
        QIODevice::close();
}

QString pdfWriteErrorText(int err, const QString& target)
{
    if (err == ENOSPC || err == EDQUOT)
        return QStringLiteral("Disk full");
    return QStringLiteral("Unable to write to %1").arg(target);
}
