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
    if (fi.exists())
        return path;
    const QDir dir = fi.dir();
    const QStringList names = dir.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System);
    for (const QString& n : names)
        if (n.compare(fi.fileName(), Qt::CaseInsensitive) == 0)
            return dir.filePath(n);
    return path;
}

QString findProgramFile(const QString& name)
{
    for (const QString& folder : {QDir::currentPath(), QFileInfo(program().path).absolutePath()}) {
        const QString p = findCaseInsensitive(QDir(folder).filePath(name));
        if (QFileInfo(p).isFile())
            return p;
    }
    return {};
}
