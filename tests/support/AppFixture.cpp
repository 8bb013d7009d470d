#include "AppFixture.h"
#include "puzzle/SharedState.h"

#include <QFile>

void AppTest::TearDown()
{
    windows.reset();
    ProgramTest::TearDown();
}

void AppTest::start()
{
    windows.emplace(createWindows());
}

QString AppTest::writePuzzle(const QString& name, const PuzzleRecord& record)
{
    const QString path = tempPath(name);
    writeBytes(path, recordBytes(record));
    return path;
}

QString AppTest::settingsText() const
{
    return QString::fromLatin1(readBytes(settingsPath()));
}
