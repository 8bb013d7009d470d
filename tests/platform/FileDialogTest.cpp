// The real file dialog, driven as a person would: typing into its name field
// and pressing Enter.
#include "TestEnv.h"
#include "platform/ModalSeam.h"
#include "platform/OpenDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>

namespace {

class FileDialogTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        previous = installModalSeam(makeQtModalSeam());
        d.title = "Solve puzzle";
        d.filter = "Palimphrase(*.PLX)|*.PLX";
        d.defaultExt = "PLX";
        d.hideReadOnly = true;
        d.fileMustExist = true;
        d.setFileName("*.plx");
    }
    void TearDown() override
    {
        installModalSeam(std::move(previous));
        ProgramTest::TearDown();
    }

    // Runs the dialog; `act` gets it once it is on screen and must close it.
    bool execute(const std::function<void(QFileDialog&)>& act)
    {
        bool acted = false;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dlg || acted)
                return;
            acted = true;
            act(*dlg);
        });
        poll.start();
        const bool chosen = d.Execute();
        EXPECT_TRUE(acted);
        return chosen;
    }

    // Types the text into the name field over what it holds, then presses Enter.
    static void typeAndEnter(QFileDialog& dlg, const QString& text)
    {
        auto* edit = dlg.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_TRUE(edit);
        // The dialog takes the focus itself and gives it to the name field.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // A file of the given path, its folders made first.
    QString makeFile(const QString& path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        writeBytes(path, "x");
        return path;
    }
    // A path of exactly `length` characters in the temporary folder.
    QString pathOfLength(int length)
    {
        QString path = dir.path();
        while (path.size() + 1 + 100 + 6 < length)
            path += '/' + QString(100, 'd');
        path += '/' + QString(length - path.size() - 1 - 6, 'e') + "/P.PLX";
        EXPECT_EQ(path.size(), length);
        return path;
    }

    OpenDialog d;
    std::unique_ptr<ModalSeam> previous;
};

TEST_F(FileDialogTest, APathOf200CharactersOpensAndOneOf300IsRefused)
{
    const QString p200 = makeFile(pathOfLength(200));
    EXPECT_TRUE(execute([&](QFileDialog& dlg) { typeAndEnter(dlg, p200); }));
    EXPECT_EQ(d.fileName(), p200);

    const QString p300 = makeFile(pathOfLength(300));
    QString refusal;
    EXPECT_FALSE(execute([&](QFileDialog& dlg) {
        // The refusal box is answered whenever it comes up; the dialog then
        // stays open for another choice, and the person gives up.
        auto* answer = new QTimer(&dlg);
        answer->setInterval(20);
        QObject::connect(answer, &QTimer::timeout, &dlg, [&, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            answer->stop();
            refusal = box->text();
            box->accept();
            QTimer::singleShot(0, &dlg, [&] {
                EXPECT_EQ(QApplication::activeModalWidget(), &dlg);
                dlg.reject();
            });
        });
        answer->start();
        // Should no box come, the test ends rather than waiting for ever.
        QTimer::singleShot(30000, &dlg, [&] { dlg.reject(); });
        typeAndEnter(dlg, p300);
    }));
    EXPECT_EQ(refusal, OpenDialog::tooLongMessage());
    EXPECT_EQ(d.fileName(), p200) << "a refused path is never kept, whole or cut";
}

TEST_F(FileDialogTest, ItOpensInTheCurrentFolderThenInTheFolderLastChosenIn)
{
    const QString chosen = makeFile(tempPath("sub/A.PLX"));
    QString first, second;
    EXPECT_TRUE(execute([&](QFileDialog& dlg) {
        first = dlg.directory().absolutePath();
        typeAndEnter(dlg, chosen);
    }));
    EXPECT_EQ(first, QDir::current().absolutePath());
    d.setFileName("*.plx");
    EXPECT_FALSE(execute([&](QFileDialog& dlg) {
        second = dlg.directory().absolutePath();
        dlg.reject();
    }));
    EXPECT_EQ(second, QFileInfo(chosen).absolutePath());
}

TEST_F(FileDialogTest, AFullPathMatchingTwoFilesOpensTheOneTyped)
{
    const QString plx = makeFile(tempPath("stage/STAGE.PLX"));
    makeFile(tempPath("stage/STAGE.PL!"));
    // Start in that folder, where both files are listed for the completer.
    EXPECT_TRUE(execute([&](QFileDialog& dlg) { typeAndEnter(dlg, plx); }));
    d.setFileName("*.plx");
    for (const QString& typed : {plx, tempPath("stage/STAGE.PL!")}) {
        SCOPED_TRACE(typed.toStdString());
        EXPECT_TRUE(execute([&](QFileDialog& dlg) {
            // Give the folder time to load, as it has by the time a person types.
            QTest::qWait(200);
            typeAndEnter(dlg, typed);
        }));
        EXPECT_EQ(d.fileName(), typed);
    }
    EXPECT_TRUE(d.extensionDifferent()) << "STAGE.PL! is not a puzzle to open";
}

TEST_F(FileDialogTest, TheNameSizeTypeAndDateColumnsReadWhole)
{
    makeFile(tempPath("cols/A puzzle with a rather long name of its own.PLX"));
    d.setFileName(tempPath("cols/x.plx"));
    execute([&](QFileDialog& dlg) {
        auto* view = dlg.findChild<QTreeView*>("treeView");
        ASSERT_TRUE(view);
        ASSERT_TRUE(view->isVisible()) << "the detail view shows";
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) > 0; }));
        QTest::qWait(100);
        const QHeaderView* header = view->header();
        ASSERT_GE(header->count(), 4);
        for (int column = 0; column < 4; ++column) {
            const int needed = std::max(static_cast<QAbstractItemView*>(view)->sizeHintForColumn(column),
                                        header->sectionSizeHint(column));
            EXPECT_GE(header->sectionSize(column), needed) << column;
        }
        EXPECT_LE(header->length(), view->viewport()->width());
        dlg.reject();
    });
}

} // namespace
