/*
 * Plays the user at the program's menus: each helper queues the answers its dialogs will want on
 * the scripted seam, then triggers the menu action. The queueing has to come first, since the
 * trigger is the last step.
 */
#include "AppFixture.h"
#include "aids/SolvingTimer.h"
#include "grid/EnterQuote.h"
#include "puzzle/SharedState.h"

#include <QFile>

void AppTest::TearDown()
{
    // The windows go before the base class resets the shared state and removes the recorders they
    // run against.
    windows.reset();
    installSolvingClock(nullptr);
    ProgramTest::TearDown();
}

void AppTest::start()
{
    windows.emplace(createWindows());
}

void AppTest::solve(const QString& path)
{
    seam->files.push_back(path);
    win().Solve1->trigger();
}

void AppTest::open(const QString& path)
{
    seam->files.push_back(path);
    win().Open1->trigger();
}

void AppTest::newPuzzle(const QString& path, const QString& quote, const QString& acrostic)
{
    seam->files.push_back(path);
    seam->forms.push_back([=](Form&) {
        EnterQuote->QuoteBox->setPlainText(quote);
        EnterQuote->AcrosticEdit->setText(acrostic);
        EnterQuote->OkBtn->click();
    });
    win().New1->trigger();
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
