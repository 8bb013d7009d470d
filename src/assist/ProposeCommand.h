#pragma once
#include <QStringList>
#include <QTextStream>

// True when the first argument asks for acrostic proposals.
bool isProposeCommand(const QStringList& arguments);
// "--propose AUTHOR WORK QUOTATION": the ranked proposals on out, one a line
// (acrostic, the answers' average length, the verdict, tab-separated). The
// exit status: 0 done, 1 failed (no word list, nothing fits), 2 misused,
// with every message on err.
int runProposeCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
