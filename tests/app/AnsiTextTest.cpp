/*
 * Checks that text kept as code page 1252 bytes survives storage and shows the right characters in
 * the clue list, the clue answer window, the clue writer, the printouts and the byline. Raw bytes
 * are written straight into a puzzle record, the program is driven through its windows, and the
 * result is read back as shown text or as stored bytes. Handlers pushed to seam->forms act on a
 * form while it is open, so they are queued before the click that opens it.
 */
#include "InputFixture.h"
#include "clues/Autoclue.h"
#include "grid/SolveWindow.h"
#include "platform/AnsiText.h"
#include "platform/Panel.h"
#include "platform/Printer.h"
#include "print/PrintPuzzle.h"
#include "puzzle/SharedState.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// Bytes 0x80..0x9F as code page 1252 shows them; its five unassigned bytes
// are control characters and show as blanks.
const QString kHighRow = QString::fromUtf8("€ ‚ƒ„…†‡ˆ‰Š‹Œ Ž  ‘’“”•–—˜™š›œ žŸ");

// Gives 32 bytes in ascending order, so that each one matches the character at the same position
// in kHighRow.
QByteArray highBytes()
{
    QByteArray b;
    for (int i = 0x80; i <= 0x9F; ++i)
        b += char(i);
    return b;
}

// Clues count from 1 and the array from 0. The whole text is zeroed first, so nothing of a longer
// earlier definition stays behind the new one. The bytes must fit both e.text and the one-byte
// length.
void setRawDefinition(PuzzleRecord& rec, int clue, const QByteArray& bytes)
{
    ClueTextEntry& e = rec.clueText[clue - 1];
    std::memset(e.text, 0, sizeof e.text);
    std::memcpy(e.text, bytes.constData(), std::size_t(bytes.size()));
    e.length = std::uint8_t(bytes.size());
}

// Takes the stored length and not a terminator, so control bytes in the middle come back too.
QByteArray rawDefinition(const PuzzleRecord& rec, int clue)
{
    const ClueTextEntry& e = rec.clueText[clue - 1];
    return QByteArray(e.text, e.length);
}

// A key carrying a character the keyboard layout types, as a person's key does.
void typeChar(QWidget* w, QChar c)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

// Text extracted from a PDF can be spaced differently from the text printed, so both sides are
// compared without white space.
QString noBlanks(QString s)
{
    return s.remove(QRegularExpression(QStringLiteral("\\s")));
}

class AnsiTextTest : public InputTest {
protected:
    // The sample puzzle: clue 1 holds the bytes 0x80..0x9F, clue 2 control bytes.
    PuzzleRecord ansiPuzzle()
    {
        PuzzleRecord rec = samplePuzzle();
        setRawDefinition(rec, 1, highBytes());
        // The literal is split because a hex escape takes in every hex digit after it: "\x01bell"
        // would swallow the b, and "\x7fend" the e. The 17 bytes are 3 + tab + 4 + 1 + 4 + 1 + 3.
        setRawDefinition(rec, 2, QByteArray("Tab\there\x01" "bell\x7f" "end", 17));
        return rec;
    }
};

TEST(AnsiTextConversionTest, EveryByteSurvivesTheRoundTrip)
{
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all += char(i);
    const QString text = ansiToText(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(textToAnsi(text), all);
    EXPECT_EQ(withoutControls(text.mid(0x80, 32)), kHighRow);
    // From 0xA0 up the code page agrees with Latin-1.
    EXPECT_EQ(text.mid(0xA0), QString::fromLatin1(all.mid(0xA0)));
    // Only the euro sign has a byte here; the letters on both sides of it become question marks.
    EXPECT_EQ(textToAnsi(QString::fromUtf8("Ā€ж")), QByteArray("?\x80?"));
    // U+0178 lies above 0xFF and still fits, as byte 0x9F, so a plain test on the character's
    // number would not do.
    EXPECT_TRUE(ansiCanHold(QChar(0x0178)));
    EXPECT_FALSE(ansiCanHold(QChar(0x0100)));
}

TEST_F(AnsiTextTest, TheClueListAndTheClueAnswerWindowShowWindowsAnsi)
{
    solve(ansiPuzzle());
    ASSERT_GE(win().ClueList->count(), 2);
    EXPECT_TRUE(win().ClueList->item(0)->text().startsWith(kHighRow + "     "));
    // Control bytes are blanks, never boxes.
    EXPECT_TRUE(win().ClueList->item(1)->text().startsWith("Tab here bell end     "));

    QString label;
    seam->forms.push_back([&](Form& f) {
        label = SolveWindow->Label1->text();
        f.close();
    });
    const QRect line = win().ClueList->visualItemRect(win().ClueList->item(0));
    QTest::mouseClick(win().ClueList->viewport(), Qt::LeftButton, {}, line.center());
    EXPECT_EQ(label, kHighRow);
}

TEST_F(AnsiTextTest, TheClueWriterEditsWindowsAnsiAndRefusesWhatItCannotHold)
{
    open(ansiPuzzle());
    ASSERT_EQ(PuzzleMode, EditingAcrostic);
    QString shown, controls;
    seam->forms.push_back([&](Form& f) {
        auto& dlg = static_cast<TAutoclue&>(f);
        dlg.show();
        shown = dlg.EditDef->text();
        dlg.NextDef->click();
        controls = dlg.EditDef->text();
        dlg.EditDef->clear();
        // Eight characters are typed and six bytes are expected below: the two that the code page
        // lacks are dropped at the keyboard, not turned into question marks.
        for (QChar c : QString::fromUtf8("€Ā“ok”жŸ"))
            typeChar(dlg.EditDef, c);
        dlg.EditDef->setModified(true);
        dlg.DoneBtn->click();
    });
    // The writer opens on the active clue, so NextDef leads from clue 1 to clue 2.
    activeClue = 1;
    win().AutoclueBtn->click();
    EXPECT_EQ(shown, kHighRow);
    EXPECT_EQ(controls, "Tab here bell end");
    EXPECT_EQ(rawDefinition(puzzle, 2), QByteArray("\x80\x93ok\x94\x9f"));
    // Clue 1 was only looked at: its bytes stay as stored.
    EXPECT_EQ(rawDefinition(puzzle, 1), highBytes());
}

TEST_F(AnsiTextTest, APastedCharacterOutsideTheCodePageIsRefusedAndALineBreakIsABlank)
{
    open(ansiPuzzle());
    QString after;
    seam->forms.push_back([&](Form& f) {
        auto& dlg = static_cast<TAutoclue&>(f);
        dlg.show();
        dlg.EditDef->setText("Clue");
        dlg.EditDef->end(false);
        // This insertion is refused whole, its blank included: the final text has one blank after
        // "Clue", and that one comes with the next insertion.
        dlg.EditDef->insert(QString::fromUtf8(" Ω"));
        dlg.EditDef->insert(QString::fromUtf8(" “ok”"));
        dlg.EditDef->insert("\tline\n");
        after = dlg.EditDef->text();
        dlg.DoneBtn->click();
    });
    win().AutoclueBtn->click();
    EXPECT_EQ(after, QString::fromUtf8("Clue “ok” line "));
}

TEST_F(AnsiTextTest, ThePrintoutsCarryTheCharacters)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    auto qt = makeSystemPrinter();
    qt->setPrinterIndex(int(qt->printers().size()) - 1);
    auto previous = installPrinter(std::move(qt));
    open(ansiPuzzle());
    seam->forms.push_back([](Form& f) {
        auto& d = static_cast<TPrintPuzzle&>(f);
        // Exactly two of the five printouts are chosen, which is why two files are expected.
        for (QCheckBox* b : {d.Manuscript, d.ManuGrid, d.NumGrid, d.SoluGrid, d.PuzzPage})
            b->setChecked(b == d.Manuscript || b == d.PuzzPage);
        d.PuzzTitle->setText("ANSI");
        d.YesPrint->click();
    });
    win().Print1->trigger();
    // The file names are read before the previous printer is put back, and that happens before the
    // first assertion that can leave the test.
    const QStringList files = printer().writtenFiles();
    installPrinter(std::move(previous));
    ASSERT_EQ(files.size(), 2);
    for (const QString& pdf : files) {
        QProcess p;
        p.start("pdftotext", {pdf, "-"});
        ASSERT_TRUE(p.waitForFinished(20000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(noBlanks(text).contains(noBlanks(kHighRow))) << pdf.toStdString() << "\n" << text.toStdString();
        EXPECT_TRUE(text.contains("Tab here bell end")) << pdf.toStdString();
    }
}

TEST_F(AnsiTextTest, TheBylineFileIsWindowsAnsi)
{
    // The byline is found by the puzzle's file name without its extension, so the OTHER line is
    // passed over. The closing 0x01 shows as the blank at the end of the caption.
    writeBytes(tempPath("PALIMPX.BYS"), "OTHER  x\r\nANSI \x93Tom\x94 \x80 9\x01\r\n");
    PuzzleRecord rec = samplePuzzle();
    AppTest::solve(writePuzzle("ANSI.PLX", rec));
    EXPECT_EQ(win().BylinePanel->caption(), QString::fromUtf8("by “Tom” € 9 "));
}

} // namespace
