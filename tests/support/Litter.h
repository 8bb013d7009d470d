#pragma once
// The hidden files ".NAME.xxxxxxxx" that writes to a name leave while they
// run, and that a killed program leaves for good, laid out beside a target;
// after a write to that name only the ones still in use, or not of that
// write's making, may remain.
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

inline void expectLitterCleared(const QString& target, const std::function<void()>& write)
{
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    const QString name = info.fileName();
    struct Case {
        QString file;
        int age;          // seconds since it was last written
        bool locked;      // a running write holds it
        bool staysAfter;
    };
    const Case cases[] = {
        {"." + name + ".1a2b3c4d", 3600, false, false},  // a killed program's
        {"." + name + ".7", 120, false, false},          // short hex names too
        {"." + name + ".9e8f7a6b", 3600, true, true},    // a running write's, however old
        {"." + name + ".5c5c5c5c", 0, false, true},      // just made, not locked yet
        {"." + name + ".bak", 3600, false, true},        // not a name a write makes
        {"." + name + ".123456789", 3600, false, true},  // nor this
        {".OTHER." + name + ".1a2b3c4d", 3600, false, true},  // another name's
    };
    std::vector<int> locks;
    for (const Case& c : cases) {
        const QString path = QDir(folder).filePath(c.file);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write("partial");
        f.close();
        QFile touched(path);
        ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
        touched.setFileTime(QDateTime::currentDateTime().addSecs(-c.age), QFileDevice::FileModificationTime);
        touched.close();
        if (c.locked) {
            const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
            ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
            locks.push_back(fd);
        }
    }
    // A link named like litter is never followed nor taken for a file.
    const QString link = QDir(folder).filePath("." + name + ".abcdef01");
    ASSERT_TRUE(QFile::link(target + ".elsewhere", link));

    write();

    for (const Case& c : cases)
        EXPECT_EQ(QFileInfo::exists(QDir(folder).filePath(c.file)), c.staysAfter) << c.file.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    for (const int fd : locks)
        ::close(fd);
}
