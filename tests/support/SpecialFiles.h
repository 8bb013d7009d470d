#pragma once
// Special files for the robustness tests, made in a test's own folder (never
// under /dev), and a way to act as an ordinary user while running as root.
#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <string>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

inline bool makeFifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// A character device node with the numbers of the endless zero device; ""
// when made, else why not (making device nodes needs root).
inline std::string makeEndlessDevice(const QString& path)
{
    if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 5)) == 0)
        return {};
    return std::string("cannot make a device node (needs root): ") + std::strerror(errno);
}

inline bool isCharDevice(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISCHR(st.st_mode);
}

// File permissions checked as user "nobody" on this thread, for as long as it
// lives. Root ignores permissions, but not under another file-system user id,
// which drops the capabilities that let it. A user who is not root already
// has permissions checked.
class AsOrdinaryUser {
public:
    AsOrdinaryUser()
    {
        if (::geteuid() != 0)
            return;
        ::setfsgid(65534);
        ::setfsuid(65534);
        switched_ = true;
    }
    ~AsOrdinaryUser()
    {
        if (switched_) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    bool switched_ = false;
};
