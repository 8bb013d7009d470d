#pragma once
#include "platform/SafeFile.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

// The file of one PDF document, whole or not at all: the pages go into a new
// hidden file beside the name, which commit() checks, puts on disk and renames
// over the name. Whatever stands at the name (an older PDF, a link, a FIFO) is
// replaced, never opened or written through; until commit it stays as it was.
class PdfFile : public QIODevice {
public:
    explicit PdfFile(QString target);
    ~PdfFile() override;  // anything not committed is taken away again

    // Creates the hidden file; 0 or an errno value. A folder at the name is EISDIR.
    int create();
    // The first write error since create(), 0 while every byte went to the file.
    int writeError() const { return error_; }
    // Flushes, closes and renames; 0 or an errno value, with the hidden file gone.
    int commit();
    void discard();

    const QString& target() const { return target_; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    QString target_;
    SafeFile::Replacement file_;
    int error_ = 0;
};

// The printer interface's text for a failed PDF write: "Disk full" when that
// is why, else that the file could not be written.
QString pdfWriteErrorText(int err, const QString& target);
