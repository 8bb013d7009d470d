#pragma once
// Two copies of the program changing one file: the test stands for the other
// copy, holding the file's lock from its read to its rename over a slow disk
// while write() runs on a thread of its own. A write that takes the lock
// waits and reads the other copy's change; one that does not is wiped by it.
#include "TestEnv.h"
#include "platform/SafeFile.h"

#include <chrono>
#include <functional>
#include <thread>

inline void raceTheOtherCopy(const QString& path, const QByteArray& otherChange, const std::function<void()>& write)
{
    std::thread writer;
    {
        const SafeFile::UpdateLock lock(path);
        EXPECT_EQ(lock.error(), 0);
        const QByteArray read = readBytes(path);
        writer = std::thread(write);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(SafeFile::writeWhole(path, read + otherChange, SafeFile::AtName::ReplaceLink), 0);
    }
    writer.join();
}
