#pragma once
#include <QString>
#include <QStringList>

// The running program as the rest of the code sees it: its own file and its
// command-line arguments (the program name excluded). main() fills it in;
// tests set their own.
struct ProgramInfo {
    QString path;
    QStringList arguments;
};
ProgramInfo& program();

// The path of an existing file whose name equals that of path without regard to
// case, in the same folder, as the Windows file system finds it; path itself
// when the exact name exists or nothing matches.
QString findCaseInsensitive(const QString& path);

// A fixed file of the program named without a folder (a sound, the help file):
// looked for beside the program, without regard to case; "" when missing. The
// current folder is not searched: the program usually runs in its puzzles
// folder, and a file there must not stand in for the program's own.
QString findProgramFile(const QString& name);
