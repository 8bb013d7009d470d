/*
 * Streams a document's bytes through QIODevice into a Replacement's hidden file. create() must
 * come first, then the writes, then commit(). The first write error stays in error_ and makes
 * commit() fail.
 */
#include "PdfFile.h"
#include "platform/SafeFile.h"

#include <cerrno>
#include <unistd.h>

PdfFile::PdfFile(QString target) : target_(std::move(target)), file_(target_, SafeFile::AtName::ReplaceAny) {}

PdfFile::~PdfFile()
{
    discard();
}

int PdfFile::create()
{
    discard();
    error_ = 0;
    // A folder at the name is refused before the whole document is drawn.
    if (const int err = file_.begin())
        return err;
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return 0;
}

qint64 PdfFile::writeData(const char* data, qint64 size)
{
    // After the first failure nothing more is tried: the document is lost anyway.
    if (file_.fd() < 0 || error_ != 0)
        return -1;
    qint64 done = 0;
    while (done < size) {
        // write() may take only part: if 60 of 100 bytes go, the next turn sends 40 from data +
        // 60.
        const ssize_t n = ::write(file_.fd(), data + done, std::size_t(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A result of 0 sets no errno, so it is reported as a full disk.
            error_ = n < 0 ? errno : ENOSPC;
            return -1;
        }
        done += n;
    }
    return done;
}

int PdfFile::commit()
{
    if (file_.fd() < 0)
        return error_ != 0 ? error_ : EBADF;
    // An earlier write error skips the rename, so a truncated document never replaces the old one.
    int result = error_;
    if (result == 0)
        result = file_.commit();
    file_.discard();
    QIODevice::close();
    error_ = result;
    return result;
}

void PdfFile::discard()
{
    file_.discard();
    if (isOpen())
        QIODevice::close();
}

QString pdfWriteErrorText(int err, const QString& target)
{
    if (err == ENOSPC || err == EDQUOT)
        return QStringLiteral("Disk full");
    return QStringLiteral("Unable to write to %1").arg(target);
}
