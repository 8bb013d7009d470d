// Pasting with nothing on the clipboard: nothing copied since login, or the
// program that owned the clipboard has ended. Qt's text control dereferences
// the missing data; every edit of the program must paste nothing instead.
#include "InputFixture.h"
#include "app/Windows.h"
#include "assist/AssistController.h"
#include "assist/ConstructionAssistant.h"
#include "app/AboutBox.h"
#include "clues/Autoclue.h"
#include "clues/OkSolved.h"
#include "grid/SolveWindow.h"
#include "print/PrintPuzzle.h"
#include "grid/EnterQuote.h"
#include "puzzle/Preferences.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

class PasteTest : public InputTest {};

// Every edit of a window, with a name for the failure message.
void collectEdits(QWidget* window, std::vector<std::pair<QString, QWidget*>>& edits)
{
    const QString owner = window->objectName().isEmpty() ? window->metaObject()->className() : window->objectName();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w)
            || qobject_cast<QAbstractSpinBox*>(w))
            edits.emplace_back(owner + "." + w->objectName() + " (" + w->metaObject()->className() + ")", w);
    }
}

QString textOf(QWidget* w)
{
    if (auto* l = qobject_cast<QLineEdit*>(w))
        return l->text();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        return p->toPlainText();
    if (auto* t = qobject_cast<QTextEdit*>(w))
        return t->toPlainText();
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
        return s->text();
    return {};
}

// Where a middle click lands: the multi-line edits take the mouse in their viewport.
QWidget* mouseTarget(QWidget* w)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
        return area->viewport();
    return w;
}

void pasteEveryWay(QWidget* w)
{
    w->setFocus();
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::mouseClick(mouseTarget(w), Qt::MiddleButton, {}, QPoint(5, 5));
}

TEST_F(PasteTest, WithNothingOnTheClipboardEveryEditPastesNothing)
{
    open(gridRecord({"THE#CAT#SAT"}, {{1, 1}, {5, 1}, {9, 1}}));
    win().ConstructionAssistant1->trigger();
    ASSERT_NE(win().Assist->panel(), nullptr);
    EnterQuote->createControls();
    Autoclue->createControls();
    OkSolvedDlg->createControls();
    Preferences->createControls();
    PrintPuzzle->createControls();
    QFileDialog fileDialog;
    fileDialog.setOption(QFileDialog::DontUseNativeDialog);

    std::vector<std::pair<QString, QWidget*>> edits;
    QWidget* const windowsWithEdits[] = {&win(),      EnterQuote,  Autoclue, Preferences, OkSolvedDlg, PrintPuzzle,
                                         SolveWindow, AboutBox, win().Assist->panel(), &fileDialog};
    for (QWidget* window : windowsWithEdits)
        collectEdits(window, edits);
    const QStringList mustBeThere{"EnterQuote.QuoteBox", "EnterQuote.AcrosticEdit", "Autoclue.EditDef",
                                  "Preferences.Name", "Preferences.DicPath"};
    for (const QString& name : mustBeThere)
        EXPECT_TRUE(std::any_of(edits.begin(), edits.end(), [&](const auto& e) { return e.first.startsWith(name); }))
            << name.toStdString();

    // The clipboard emptied, its owner gone: both modes hold no data at all.
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear(QClipboard::Clipboard);
    clipboard->clear(QClipboard::Selection);
    ASSERT_EQ(clipboard->mimeData(), nullptr) << "the platform keeps data after a clear; this test shows nothing";

    for (const auto& [name, w] : edits) {
        SCOPED_TRACE(name.toStdString());
        w->window()->show();
        const QString before = textOf(w);
        pasteEveryWay(w);
        EXPECT_EQ(textOf(w), before);
        w->window()->hide();
    }
    EXPECT_TRUE(seam->messages.empty());

    // Data without text pastes nothing either; text on the clipboard still pastes.
    auto* image = new QMimeData;
    image->setData("image/png", QByteArray("\x89PNG", 4));
    clipboard->setMimeData(image);
    EnterQuote->show();
    EnterQuote->QuoteBox->clear();
    pasteEveryWay(EnterQuote->QuoteBox);
    EXPECT_EQ(EnterQuote->QuoteBox->toPlainText(), "");
    clipboard->setText("CAT");
    QTest::keyClick(EnterQuote->QuoteBox, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(EnterQuote->QuoteBox->toPlainText(), "CAT");
    EnterQuote->hide();
    clipboard->clear();
}

} // namespace
