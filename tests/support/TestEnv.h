#pragma once
#include "platform/testing/Recorders.h"
#include "platform/testing/ScriptedModalSeam.h"
#include "puzzle/PuzzleRecord.h"

#include <QString>
#include <QTemporaryDir>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join("|").toStdString() << ']'; }

// A clean program state for each test: shared state reset, modal waits
// scripted, sounds and help recorded, fixed screen metrics (a 460-pixel
// full-screen client height with a 20-pixel menu bar, so cells are 19), and
// the program living in a temporary folder.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString tempPath(const QString& name) const { return dir.filePath(name); }
    QString settingsPath() const { return tempPath(QStringLiteral("plxwdemo.INI")); }
    void writeSettings(const QByteArray& text) const;

    QTemporaryDir dir;
    ScopedScriptedSeam seam;
    RecordingSound* sounds = nullptr;
    RecordingHelpViewer* help = nullptr;
    RecordingLauncher* launcher = nullptr;
};

// Bytes into a file, creating or truncating it.
void writeBytes(const QString& path, const QByteArray& bytes);
QByteArray readBytes(const QString& path);
QByteArray recordBytes(const PuzzleRecord& record);

// A program run to its end in folder: its exit status (-1 when it crashed or
// was still running after timeoutMs, which fails the test) and its output.
struct ProgramRun {
    int status;
    QString err, out;
};
ProgramRun runProgram(const QString& program, const QStringList& args, const QString& folder, int timeoutMs);

// A small built puzzle: "THE CAT SAT" with acrostic "TCS", clue definitions set.
PuzzleRecord samplePuzzle();
