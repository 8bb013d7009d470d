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

    // A puzzle file in the temporary folder holding the record.
    QString writePuzzle(const QString& name, const PuzzleRecord& record);
    QString settingsText() const;

    std::optional<ProgramWindows> windows;
};
