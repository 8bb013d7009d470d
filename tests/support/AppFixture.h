#pragma once
#include "TestEnv.h"
#include "app/Palimphrase.h"
#include "app/Windows.h"

#include <QAbstractButton>
#include <optional>

// Starts the program's windows as main() does, after a test has put its
// settings file and command line in place.
class AppTest : public ProgramTest {
protected:
    void TearDown() override;

    void start();
    TPalimphrase& win() { return *windows->main; }

    // Solve, Open and New from the menu, the file dialog answering with the path;
    // New's dialog is filled in with the quotation and acrostic and answered OK.
    void solve(const QString& path);
    void open(const QString& path);
    void newPuzzle(const QString& path, const QString& quote = "NEW PUZZLE TEXT", const QString& acrostic = "NP");

    // A puzzle file in the temporary folder holding the record.
    QString writePuzzle(const QString& name, const PuzzleRecord& record);
    QString settingsText() const;

    std::optional<ProgramWindows> windows;
};
