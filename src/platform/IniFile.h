#pragma once
#include <QString>

// A private-profile settings file: sections and keys are found without regard
// to case, text values are read up to 255 characters, integers are decimal or
// "0x" hexadecimal. Each line is read as UTF-8 when it is valid UTF-8 and as
// Windows ANSI otherwise; a line the program writes is UTF-8, so that any path
// is kept whole, and every other line is written back byte for byte. Every
// read goes to the file, so it never holds stale values; a write rewrites the
// file whole or not at all. Only a regular file is read or replaced.
class IniFile {
public:
    static constexpr int kMaxValue = 255;

    // Own: the program's settings, which a user may keep elsewhere behind a
    // link; a write follows it. Shared: a file every running copy of the
    // program changes, locked from a write's read to its rename so that no
    // copy's change wipes another's; a link at its name is replaced, never
    // written through.
    enum class Use { Own, Shared };
    explicit IniFile(QString path, Use use = Use::Own);
    const QString& path() const { return path_; }

    // A value in matching quotes is read without them, as Windows reads it;
    // Keep is for a command line, whose quotes group its words.
    enum class Quotes { Strip, Keep };
    QString readString(const QString& section, const QString& key, const QString& def,
                       Quotes quotes = Quotes::Strip) const;
    int readInteger(const QString& section, const QString& key, int def) const;
    // Raise AppError "Unable to write to <path>" when the file cannot be
    // written, and for a line break in a value, which would start a line of its own.
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);

    // The settings file of a program: its path with the extension replaced by ".INI".
    static QString pathForProgram(const QString& programPath);

private:
    QString path_;
    Use use_;
};
