#pragma once
#include <QDateTime>
#include <QString>
#include <string>
#include <string_view>
#include <unordered_set>

// The words the constructor never wants to see again: a plain-text file beside
// the settings file, one word a line, UTF-8. It is read again whenever it
// changed on disk (its time or size), so a word added or struck out by hand in
// an editor counts at the next look, and no copy of it goes stale.
class RefusedWords {
public:
    // The most of the file that is read: far beyond any list a constructor
    // keeps. A longer file refuses the words of that much and is never rewritten.
    static constexpr qint64 kMaxFile = 64 * 1024 * 1024;

    explicit RefusedWords(QString path = {});

    // The file beside the settings file: its name with ".refused.txt" for the
    // extension, so "plxwdemo.INI" has "plxwdemo.refused.txt" beside it.
    static QString pathBeside(const QString& settingsPath);

    const QString& path() const { return path_; }
    // The words, upper case, as the file holds them now.
    const std::unordered_set<std::string>& words();
    bool contains(std::string_view word);
    // Adds word (any case) to the file, keeping every other line, under a
    // lock that keeps other copies of the program from writing meanwhile.
    // Returns an empty string, or what went wrong; the word is refused for
    // this run even when the file cannot be written.
    QString refuse(const std::string& word);

private:
    void reload();

    QString path_;
    std::unordered_set<std::string> words_;
    std::unordered_set<std::string> unsaved_;  // refused while the file could not be written
    bool read_ = false;
    bool existed_ = false;
    QDateTime modified_;
    qint64 size_ = -1;
};
