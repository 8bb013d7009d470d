#pragma once
#include <QString>
#include <exception>
#include <string>

// An error the program reports in its standard error box. Run-time file errors
// and the settings file's write failure are both of this kind.
class AppError : public std::exception {
public:
    explicit AppError(QString message);
    const QString& message() const { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    QString message_;
    std::string utf8_;
};

// A file operation that failed, carrying the run-time error code.
class FileError : public AppError {
public:
    enum Code : int {
        FileNotFound = 2,
        InvalidFilename = 3,
        TooManyOpenFiles = 4,
        AccessDenied = 5,
        InvalidDrive = 15,
        ReadBeyondEnd = 100,
        DiskFull = 101,
        InvalidNumericInput = 106,
        // Not a run-time code: a puzzle record whose sizes or references leave the grid.
        InvalidRecord = -1,
    };

    explicit FileError(int code);
    int code() const { return code_; }

    static QString textFor(int code);
    // The code for an errno value left by a failed open, read, write or close.
    static int codeFromErrno(int err);

private:
    int code_;
};
