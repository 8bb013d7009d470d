/*
 * Gives error codes their message text and maps errno values to the codes the program knows.
 */
#include "FileError.h"

#include <cerrno>

// utf8_ is built from message_, which works because message_ is declared first and so is already
// filled; swapping the two members would break it. Keeping the copy lets what() return a pointer
// without converting anything.
AppError::AppError(QString message) : message_(std::move(message)), utf8_(message_.toStdString()) {}

// textFor is static, so it can run before the base class is constructed.
FileError::FileError(int code) : AppError(textFor(code)), code_(code) {}

QString FileError::textFor(int code)
{
    switch (code) {
    case FileNotFound: return QStringLiteral("File not found");
    case InvalidFilename: return QStringLiteral("Invalid filename");
    case TooManyOpenFiles: return QStringLiteral("Too many open files");
    case AccessDenied: return QStringLiteral("File access denied");
    case InvalidDrive: return QStringLiteral("Invalid drive");
    case ReadBeyondEnd: return QStringLiteral("Read beyond end of file");
    case DiskFull: return QStringLiteral("Disk full");
    case InvalidNumericInput: return QStringLiteral("Invalid numeric input");
    case InvalidRecord: return QStringLiteral("Invalid puzzle record");
    // A code without a text of its own shows its number: 150 gives "I/O error 150".
    default: return QStringLiteral("I/O error %1").arg(code);
    }
}

int FileError::codeFromErrno(int err)
{
    switch (err) {
    case ENOENT: return FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL: return InvalidFilename;
    case EMFILE:
    case ENFILE: return TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY: return AccessDenied;
    case ENXIO:
    case ENODEV: return InvalidDrive;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return DiskFull;
    default: return err;
    }
}
