#pragma once
#include <QString>

// The open-file dialog's state between commands: what it shows and the file
// it keeps. The file name is held to 255 characters, the longest text the
// settings file keeps, so that the path of the current puzzle survives there.
class OpenDialog {
public:
    static constexpr int kMaxFileName = 255;

    // A longer path is refused, never cut: a cut path names another file.
    static bool fits(const QString& path) { return path.size() <= kMaxFileName; }
    static QString tooLongMessage();

    QString title;
    QString filter;         // "Description(*.EXT)|*.EXT"
    QString defaultExt;     // without the dot
    QString acceptLabel;    // the accept button's text, where not "Open"
    bool hideReadOnly = false;
    bool fileMustExist = false;

    const QString& fileName() const { return fileName_; }
    void setFileName(const QString& name) { fileName_ = name.left(kMaxFileName); }

    // True after Execute when the chosen name's extension is not the default
    // one (compared without regard to case, as the Windows dialog does).
    bool extensionDifferent() const { return extensionDifferent_; }

    // Shows the dialog through the modal seam; false when cancelled.
    bool Execute();

    // The suffixes the filter names, e.g. {"PLX"} for "...|*.PLX".
    QStringList filterSuffixes() const;

private:
    QString fileName_;
    bool extensionDifferent_ = false;
};
