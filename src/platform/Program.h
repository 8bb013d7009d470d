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
// looked for in the current folder, then beside the program; "" when missing.
QString findProgramFile(const QString& name);
