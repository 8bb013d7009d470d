#pragma once
// A small tmpfs that the test fills to the last byte, standing for a full
// disk. Mounting needs root with mount rights; where that is missing (a
// container without them, an ordinary user) the test skips with the reason.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

class FullDisk {
public:
    explicit FullDisk(int kilobytes = 64)
    {
        if (!dir_.isValid()) {
            reason_ = "no temporary folder to mount on";
            return;
        }
        const QByteArray where = QFile::encodeName(dir_.path());
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0777";
        if (::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
            reason_ = std::string("cannot mount a tmpfs to stand for a full disk (needs root with mount rights): ")
                + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~FullDisk()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& reason() const { return reason_; }
    QString path(const QString& name = QString()) const { return name.isEmpty() ? dir_.path() : dir_.filePath(name); }

    // Takes every byte that is left.
    void fill()
    {
        const int fd = ::open(QFile::encodeName(path(QStringLiteral(".filler"))).constData(),
                              O_WRONLY | O_CREAT | O_APPEND, 0600);
        static const char block[4096] = {};
        for (std::size_t size = sizeof block; fd >= 0 && size > 0; size /= 2)
            while (::write(fd, block, size) == ssize_t(size)) {
            }
        if (fd >= 0)
            ::close(fd);
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    std::string reason_;
};
