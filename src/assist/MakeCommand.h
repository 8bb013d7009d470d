#pragma once
#include "AssistData.h"
#include "Autofill.h"
#include "puzzle/PuzzleBuilder.h"
#include "puzzle/PuzzleRecord.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

// A whole puzzle from a quotation and an acrostic, without a window: built as
// New builds it, filled by the autofill to its end, every answer given a
// drafted definition.
struct MadePuzzle {
    QString error;  // empty when the puzzle was made
    PuzzleRecord record{};
    QStringList warnings;  // letters the quotation lacked, what the health check found
    FillSearch search;
    int drafted = 0;
    double fillMs = 0, draftMs = 0;  // what the autofill and the drafting took
};
MadePuzzle makePuzzle(const QString& quotation, const QString& acrostic, const AssistData& data,
                      RandomSource& random, const FillOptions& options);

// The first argument asks for "--make".
bool isMakeCommand(const QStringList& arguments);
// "--make OUT.PLX QUOTATION ACROSTIC": makes the puzzle and writes it to a
// file that must not exist yet. The exit status: 0 made, 1 failed, 2 misused,
// with every message on err.
int runMakeCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
