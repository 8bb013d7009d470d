#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// File access that cannot hang on a FIFO or a device, cannot run out of
// memory on a file that never ends, and never leaves a half-written file.
namespace SafeFile {

// No text file of the program's comes anywhere near this size.
inline constexpr qint64 kMaxTextFile = 4 * 1024 * 1024;

// Opens an existing regular file (a link to one is fine) without blocking on
// it. Returns the descriptor, or -1 with errno set; a FIFO, a device or a
// socket is never opened and gives EPERM.
int openRegular(const QString& path, int flags);

// The first limit bytes of a regular file; nullopt when it cannot be opened
// or read. *more tells whether the file holds more than that.
std::optional<QByteArray> readRegular(const QString& path, qint64 limit, bool* more = nullptr);

// Writes into a descriptor; returns 0 or an errno value.
using Writer = std::function<int(int fd)>;

// What a write does with what already stands at its name. In every case the
// new content goes into a new hidden file beside the name, and nothing at
// the name is opened for writing but a regular file where the folder takes
// no new one.
enum class AtName {
    // A link to a regular file is followed and the file it leads to replaced,
    // the link staying: the settings file and the puzzles, which a user may
    // keep elsewhere. Anything else but a regular file is refused (EPERM).
    FollowLink,
    // A link at the name is itself replaced and its target never touched; a
    // FIFO, a device or a socket is refused (EPERM), a folder too (EISDIR).
    ReplaceLink,
    // Whatever stands there is replaced, but a folder (EISDIR).
    ReplaceAny,
    // A new file only: anything at the name, a dangling link too, refuses (EEXIST).
    NewOnly,
};

// One write of a whole file, as every file of the program's is written:
// begin() makes the hidden file, the caller fills fd(), commit() checks,
// flushes to disk and renames it over the name. Until commit the name stays
// as it was; destroying an uncommitted one takes the hidden file away.
class Replacement {
public:
    Replacement(const QString& path, AtName atName);
    ~Replacement();
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    // 0 or an errno value: what the name holds refuses the write, or the
    // folder takes no new file.
    int begin();
    int fd() const { return fd_; }
    // The name the new file goes to: where a followed link leads, else the
    // name itself.
    const QByteArray& target() const { return target_; }
    // Whether a regular file stands at target() and will be replaced.
    bool replacesFile() const { return replacesFile_; }
    // Whether begin() failed only because the folder took no hidden file.
    bool folderRefused() const { return folderRefused_; }
    // 0 or an errno value; on failure the hidden file is gone and the name
    // as it was.
    int commit();
    void discard();

private:
    QByteArray path_;     // the name as given
    QByteArray target_;   // the name the new file is renamed to
    QByteArray temp_;
    AtName atName_;
    int fd_ = -1;
    bool replacesFile_ = false;
    bool folderRefused_ = false;
    bool keepMode_ = false;
    unsigned oldMode_ = 0;
    unsigned oldUid_ = 0, oldGid_ = 0;
};

// Gives the file at path new content, whole or not at all, through a
// Replacement. Where the folder takes no new file but a regular file stands
// at the name (with FollowLink also where a link leads) and may be written,
// writeInPlace() gets that file itself. Returns 0 or an errno value; on
// failure the old file is as it was.
int replace(const QString& path, const Writer& write, const Writer& writeInPlace,
            AtName atName = AtName::FollowLink);

// The bytes as the file's whole content; 0 or an errno value.
int writeWhole(const QString& path, const QByteArray& bytes, AtName atName);

// Why a write to path failed, for a message: "the disk is full", "it is a
// folder", ...
QString writeErrorReason(int err);

// An exclusive lock for a read, change and write of path that another copy
// of the program must not come between: it is held on the hidden file
// ".NAME.lock" beside path (made when missing, never removed), waiting up to
// kLockWait seconds for another holder. Where the folder takes no new file
// and there is no lock file, none is needed: nobody can rename a file there.
inline constexpr int kLockWait = 10;
class UpdateLock {
public:
    explicit UpdateLock(const QString& path);
    ~UpdateLock();
    UpdateLock(const UpdateLock&) = delete;
    UpdateLock& operator=(const UpdateLock&) = delete;
    // 0 when the update may go on, else an errno value (EWOULDBLOCK when
    // another holder kept it for too long).
    int error() const { return error_; }
    static QString lockPathFor(const QString& path);

private:
    int fd_ = -1;
    int error_ = 0;
};

// A new hidden file ".NAME.xxxxxxxx" beside target, created exclusively (a
// link or anything else already there is never opened) and locked for as long
// as the descriptor stays open, so that a later write can tell it from the
// litter of a killed program, which goes first. Returns the descriptor with *temp set, or -1
// with errno set.
int createTemporary(const QByteArray& target, QByteArray* temp);

// Removes the hidden files of earlier writes to target that a killed program
// left behind: ".NAME." and up to eight hex digits, a regular file of this
// user's, unchanged for kStaleAfter seconds and locked by nobody. A running
// write holds its lock, so nothing it is still writing is touched.
inline constexpr int kStaleAfter = 30;
void removeStaleTemporaries(const QByteArray& target);

// pwrite of the whole buffer at offset; 0 or an errno value (ENOSPC when the
// disk takes no more).
int writeAt(int fd, const void* data, std::size_t size, off_t offset);

} // namespace SafeFile
