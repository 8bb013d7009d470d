// Puzzle paths go to and from the settings file and the disk whole: folder
// names in any script, and the longest path the dialog keeps.
#include "AppFixture.h"
#include "platform/IniFile.h"
#include "platform/OpenDialog.h"
#include "platform/Panel.h"
#include "platform/Program.h"
#include "puzzle/PuzzleFile.h"
#include "puzzle/SharedState.h"

#include <QDir>

namespace {

// Each round builds a path under the temporary directory, sends it through the menu or the command
// line, and compares the settings file, the dialog and the disk with it.
class PathsTest : public AppTest {
protected:
    QString folder(const QString& name)
    {
        const QString path = tempPath(name);
        EXPECT_TRUE(QDir().mkpath(path));
        return path;
    }
    QString activePlx() const
    {
        // A new IniFile for each call reads the settings as they are at that moment; a missing key
        // gives "".
        return IniFile(settingsPath()).readString("DeskTop", "ActivePlx", "");
    }
};

TEST_F(PathsTest, APuzzleInACyrillicOrCjkFolderSolvesFailsOverAndSaves)
{
    // The second name holds a slash and a space, so it makes a folder within a folder.
    for (const char* name : {"\u0401\u043b\u043a\u0430", "\u65e5\u672c/F\u0151 \u00e9t\u00e9"}) {
        SCOPED_TRACE(name);
        // Without this reset the second round could find the first round's path in the settings
        // and pass on it.
        windows.reset();
        resetSharedState();
        QFile::remove(settingsPath());
        start();
        win().show();
        const QString where = folder(QString::fromUtf8(name));
        PuzzleRecord a = samplePuzzle();
        // The name passed on is relative to the temporary directory, so mid() drops that prefix
        // and its slash.
        const QString pathA = writePuzzle(QDir(where).filePath(QString::fromUtf8("\u0410.PLX")).mid(dir.path().size() + 1), a);
        writeBytes(QDir(where).filePath("short.plx"), QByteArray(100, 'x'));

        solve(pathA);
        ASSERT_EQ(PuzzleMode, Solving);
        EXPECT_EQ(activePlx(), pathA);
        // Reading the raw bytes shows that the path stands in the file as plain UTF-8; activePlx()
        // alone would also accept an encoding that merely reads back the same.
        EXPECT_TRUE(readBytes(settingsPath()).contains("ActivePlx=" + pathA.toUtf8()));
        EXPECT_EQ(win().windowTitle(), QString::fromUtf8("Palimphrase - \u0410.PLX"));

        // A failed load reads the previous puzzle back from the path in the settings file.
        puzzle.setEntry(1, 1, 'Q');
        // Marked as modified, the puzzle is saved by the next Solve before the bad file is tried,
        // so Q is already on disk when pathA is read again.
        puzzleModified = true;
        solve(QDir(where).filePath("short.plx"));
        EXPECT_EQ(seam->messageTexts(), QStringList{"Puzzle invalid or corrupt!"});
        EXPECT_EQ(puzzleFile, pathA);
        EXPECT_EQ(win().OpenPuzzleDlg.fileName(), pathA);
        EXPECT_EQ(puzzle.entry(1, 1), 'Q') << "saved by the Solve, read back after the failure";

        // Save writes the file the record came from.
        seam->clear();
        puzzle.setEntry(2, 1, 'R');
        puzzleModified = true;
        win().Save1->trigger();
        EXPECT_TRUE(seam->messages.empty()) << seam->messageTexts().join("|").toStdString();
        EXPECT_EQ(readBytes(pathA), recordBytes(puzzle));

        // A later start finds the same path in the settings file.
        windows.reset();
        EXPECT_EQ(activePlx(), pathA);
    }
}

TEST_F(PathsTest, TheCommandLineTakesAPathOf200CharactersAndRefusesOneOf300Whole)
{
    // Folder names of 100 characters are added while they fit, and the last folder takes the rest.
    // From a directory of 20 characters to 300: 20, 121, 222, then 71 times 'e' makes 294, and
    // "/P.PLX" adds 6.
    const auto pathOfLength = [&](int length) {
        QString path = dir.path();
        while (path.size() + 1 + 100 + 6 < length)
            path += '/' + QString(100, 'd');
        path += '/' + QString(length - path.size() - 1 - 6, 'e');
        QDir().mkpath(path);
        path += "/P.PLX";
        EXPECT_EQ(path.size(), length);
        return path;
    };
    const QString p200 = writePuzzle(pathOfLength(200).mid(dir.path().size() + 1), samplePuzzle());
    program().arguments = {p200};
    start();
    win().show();
    EXPECT_EQ(win().OpenPuzzleDlg.fileName(), p200);
    EXPECT_EQ(activePlx(), p200);
    EXPECT_FALSE(win().LaunchLogo->isVisible());
    EXPECT_TRUE(seam->messages.empty());

    windows.reset();
    resetSharedState();
    QFile::remove(settingsPath());
    // The file really exists, so the refusal below comes from the length of its path and not from
    // a missing file.
    const QString p300 = writePuzzle(pathOfLength(300).mid(dir.path().size() + 1), samplePuzzle());
    program().arguments = {p300};
    start();
    win().show();
    ASSERT_EQ(seam->messages.size(), 1u);
    EXPECT_EQ(seam->messages[0].text, OpenDialog::tooLongMessage());
    EXPECT_EQ(seam->messages[0].caption, "Plxwdemo");
    EXPECT_EQ(PuzzleMode, NoPuzzle);
    EXPECT_TRUE(win().LaunchLogo->isVisible());
    // No shortened path may be left behind, neither in the dialog nor in the settings.
    EXPECT_EQ(win().OpenPuzzleDlg.fileName(), "");
    EXPECT_EQ(activePlx(), "");
}

} // namespace
