/*
 * Keeps the shared program information and finds files beside the program whatever the case of
 * their names.
 */
#include "Program.h"

#include <QDir>
#include <QFileInfo>

ProgramInfo& program()
{
    static ProgramInfo info;
    return info;
}

QString findCaseInsensitive(const QString& path)
{
    const QFileInfo fi(path);
    // An exact match wins over names differing only in case.
    if (fi.exists())
        return path;
    // Only the last part of the path is matched this way; its folder must be spelled exactly.
    const QDir dir = fi.dir();
    const QStringList names = dir.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System);
    for (const QString& n : names)
        if (n.compare(fi.fileName(), Qt::CaseInsensitive) == 0)
            return dir.filePath(n);
    return path;
}

QString findProgramFile(const QString& name)
{
    const QString p = findCaseInsensitive(QFileInfo(program().path).absoluteDir().filePath(name));
    return QFileInfo(p).isFile() ? p : QString();
}
