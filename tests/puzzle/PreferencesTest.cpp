/*
 * Drives the preferences dialog through its menu action and checks what it shows and what it
 * stores in the settings file. A test writes the settings, calls start, and hands show a script
 * that types, clicks and closes the dialog. Texts are stored only if edited, while page length and
 * sound are stored on each successful OK. The same dialog object serves repeated showings, so
 * several tests open it twice to see that values are read afresh.
 */
#include "AppFixture.h"
#include "platform/IniFile.h"
#include "puzzle/Preferences.h"
#include "puzzle/SharedState.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QTest>

namespace {

// The real dialog, shown from the Options menu through the scripted seam.
class PreferencesTest : public AppTest {
protected:
    // Shows Preferences once; the script acts on the dialog as a person would.
    void show(const std::function<void(TPreferences&)>& script)
    {
        // The script has to be queued before the menu action is triggered, because the action
        // shows the dialog and the script runs during that showing. The cast relies on the next
        // form shown being TPreferences.
        seam->forms.push_back([script](Form& f) { script(static_cast<TPreferences&>(f)); });
        win().Preferences1->trigger();
    }
    static void showForKeys(TPreferences& p)
    {
        p.show();
        p.activateWindow();
        // Qt gives keyboard focus only to widgets of the active window, so tests that look at
        // focusWidget must wait for activation first.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    }
};

TEST_F(PreferencesTest, AnEmptySettingsFileShowsTheDefaultsAndOkWritesOnlyPageLengthAndSound)
{
    writeSettings("");
    start();
    show([](TPreferences& p) {
        EXPECT_EQ(p.Name->text(), "Inkwright");
        EXPECT_EQ(p.Add1->text(), "1 Sample Street");
        EXPECT_EQ(p.Add2->text(), "Sometown, ST 00000");
        EXPECT_EQ(p.DicPath->text(), "");
        EXPECT_EQ(p.PageLength->value(), 0);
        EXPECT_TRUE(p.SoundON->isChecked());
        EXPECT_EQ(p.SoundON->text(), "Sounds ON");
        // The defaults are filled in without marking the edits modified. That is why OK leaves
        // them out of the file.
        for (QLineEdit* e : {p.Name, p.Add1, p.Add2, p.DicPath})
            EXPECT_FALSE(e->isModified()) << e->objectName().toStdString();
        p.OKPrefs->click();
    });
    EXPECT_EQ(seam->formsShown, std::vector<QString>{"TPreferences"});
    EXPECT_EQ(Preferences->modalResult(), ModalResult::Ok);
    // Both values are written even though neither was touched.
    EXPECT_EQ(settingsText(), "[PalimpxWin]\r\nPageLength=0\r\nSoundCard=1\r\n");
}

TEST_F(PreferencesTest, OnlyEditedTextsAreWrittenInTheirOrderBeforePageLengthAndSound)
{
    writeSettings("[PalimpxWin]\r\nName=Old Name\r\n");
    start();
    show([](TPreferences& p) {
        EXPECT_EQ(p.Name->text(), "Old Name");
        // Typed, as a person does: that marks the edits modified.
        QTest::keyClicks(p.DicPath, "dict -d wn");
        // The dictionary was typed first, yet Add1 is expected before UserDic in the file: the
        // writing order is the dialog's own, not the order of editing.
        p.Add1->clear();
        QTest::keyClicks(p.Add1, "2 Other Road");
        p.OKPrefs->click();
        // A successful OK clears the marks, so an unchanged text is not written again by a later
        // OK.
        EXPECT_FALSE(p.Add1->isModified());
        EXPECT_FALSE(p.DicPath->isModified());
    });
    EXPECT_EQ(settingsText(), "[PalimpxWin]\r\nName=Old Name\r\nAdd1=2 Other Road\r\nUserDic=dict -d wn\r\n"
                              "PageLength=0\r\nSoundCard=1\r\n");
}

TEST_F(PreferencesTest, APastedLineBreakBecomesASpaceAndCannotAddLinesToTheSettingsFile)
{
    writeSettings("");
    start();
    show([](TPreferences& p) {
        QApplication::clipboard()->setText("Ada\r\n[PalimpWin]\nSoundCard=0");
        p.Name->clear();
        p.Name->paste();
        // The pair \r\n becomes one space, not two, and the single \n becomes one as well.
        EXPECT_EQ(p.Name->text(), "Ada [PalimpWin] SoundCard=0");
        p.OKPrefs->click();
    });
    // Everything pasted stays within the Name line. Had the breaks survived, the file would have
    // gained a section header and a second SoundCard line; here SoundCard keeps the box's own 1.
    EXPECT_EQ(settingsText(), "[PalimpxWin]\r\nName=Ada [PalimpWin] SoundCard=0\r\nPageLength=0\r\nSoundCard=1\r\n");
}

TEST_F(PreferencesTest, APageLengthOf15ShowsAs9AndOkWrites9)
{
    writeSettings("[PalimpxWin]\r\nPageLength=15\r\n");
    start();
    show([](TPreferences& p) {
        // The edit's upper limit of 9 cuts the stored 15 as it is loaded, and OK then stores what
        // is shown, not what was read.
        EXPECT_EQ(p.PageLength->value(), 9);
        EXPECT_EQ(p.PageLength->cleanText(), "9");
        p.OKPrefs->click();
    });
    EXPECT_EQ(settings->readInteger("PalimpxWin", "PageLength", -1), 9);
}

TEST_F(PreferencesTest, TheSoundBoxCaptionFollowsItsStateAndOkStoresItForTheNextShowing)
{
    writeSettings("");
    start();
    show([](TPreferences& p) {
        p.SoundON->click();
        EXPECT_FALSE(p.SoundON->isChecked());
        EXPECT_EQ(p.SoundON->text(), "Sounds OFF");
        p.SoundON->click();
        EXPECT_EQ(p.SoundON->text(), "Sounds ON");
        // The third click leaves the box off, so OK has a value to store that differs from the
        // default of 1.
        p.SoundON->click();
        p.OKPrefs->click();
    });
    EXPECT_EQ(settings->readInteger("PalimpxWin", "SoundCard", -1), 0);
    // The second showing must take its state and caption from the stored 0.
    show([](TPreferences& p) {
        EXPECT_FALSE(p.SoundON->isChecked());
        EXPECT_EQ(p.SoundON->text(), "Sounds OFF");
        p.BitBtn2->click();
    });
    // The start-up switch is another section's, and stays as it was.
    EXPECT_TRUE(soundsOn);
}

TEST_F(PreferencesTest, EnterMovesTheFocusDownTheEditsAndFromTheDictionaryBackToName)
{
    start();
    show([](TPreferences& p) {
        showForKeys(p);
        EXPECT_EQ(QApplication::focusWidget(), p.Name);
        // Pairs of the edit that gets the Enter and the edit that must have the focus afterwards;
        // the last pair closes the circle.
        const std::pair<QLineEdit*, QLineEdit*> steps[] = {
            {p.Name, p.Add1}, {p.Add1, p.Add2}, {p.Add2, p.DicPath}, {p.DicPath, p.Name}};
        for (const auto& [from, to] : steps) {
            from->setFocus();
            const QString before = from->text();
            QTest::keyClick(from, Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), to) << from->objectName().toStdString();
            // The Enter itself goes nowhere: not into the text, not to a button.
            EXPECT_EQ(from->text(), before);
            // In a dialog, Enter can press the default button. A result of None shows that it
            // pressed neither OK nor Cancel.
            EXPECT_EQ(p.modalResult(), ModalResult::None);
        }
        // Other keys are the edit's own.
        QTest::keyClick(p.Name, 'x');
        // The letter is added at the end, so the return of the focus to Name left no selection
        // that typing would replace.
        EXPECT_EQ(p.Name->text(), "Inkwrightx");
        p.BitBtn2->click();
    });
}

TEST_F(PreferencesTest, CancelAfterAnEditWritesNothingAndTheNextShowingReadsTheStoredValue)
{
    writeSettings("[PalimpxWin]\r\nName=Stored\r\n");
    start();
    // Taken after start, so that a later difference can come only from the dialog.
    const QString before = settingsText();
    show([](TPreferences& p) {
        QTest::keyClicks(p.Name, " Changed");
        p.SoundON->click();
        p.BitBtn2->click();
    });
    EXPECT_EQ(Preferences->modalResult(), ModalResult::Cancel);
    EXPECT_EQ(settingsText(), before);
    show([](TPreferences& p) {
        EXPECT_EQ(p.Name->text(), "Stored");
        // The cancelled edit must leave neither its text nor its modified mark on the reused
        // dialog.
        EXPECT_FALSE(p.Name->isModified());
        EXPECT_TRUE(p.SoundON->isChecked());
        // Closing by the window's close box is Cancel too.
        p.show();
        p.close();
        EXPECT_EQ(p.modalResult(), ModalResult::Cancel);
    });
    EXPECT_EQ(settingsText(), before);
}

TEST_F(PreferencesTest, AKeyThatCannotBeWrittenShowsTheErrorAndStopsTheKeysAfterIt)
{
    start();
    // A settings file in a folder that does not exist cannot be written, even by root.
    const QString unwritable = tempPath("missing/plxwdemo.INI");
    // Swapped in after start, so the program starts with ordinary settings and only the dialog
    // meets the unwritable file.
    settings = std::make_unique<IniFile>(unwritable);
    show([](TPreferences& p) {
        QTest::keyClicks(p.Name, "!");
        p.SoundON->click();
        p.OKPrefs->click();
        // Still open, the edit still marked, for another try or Cancel.
        EXPECT_EQ(p.modalResult(), ModalResult::None);
        EXPECT_TRUE(p.Name->isModified());
    });
    // Name is the first key written. One message means that PageLength and SoundCard were not
    // tried after it failed, as each would have failed in the same way.
    ASSERT_EQ(seam->messages.size(), 1u);
    EXPECT_EQ(seam->messages[0].text, "Unable to write to " + unwritable);
    EXPECT_EQ(seam->messages[0].caption, "Plxwdemo");
    // A failed write must not create the missing folder either.
    EXPECT_FALSE(QFileInfo::exists(tempPath("missing")));
}

TEST_F(PreferencesTest, TheDialogHasItsDesignedPlaceAndLimits)
{
    start();
    EXPECT_EQ(Preferences->windowTitle(), "Preferences");
    EXPECT_EQ(Preferences->size(), QSize(435, 250));
    EXPECT_TRUE(Preferences->windowFlags() & Qt::WindowStaysOnTopHint);
    // The dialog is not shown in this test, so its controls are created by hand before they are
    // examined.
    Preferences->createControls();
    EXPECT_EQ(Preferences->DicPath->maxLength(), 79);
    EXPECT_EQ(Preferences->DicPath->geometry(), QRect(16, 172, 265, 25));
    EXPECT_EQ(Preferences->PageLength->geometry(), QRect(240, 212, 41, 26));
    EXPECT_EQ(Preferences->OKPrefs->text(), "&OK");
    EXPECT_EQ(Preferences->BitBtn2->text(), "&Cancel");
    // Without TabFocus the Tab key passes over both buttons.
    EXPECT_FALSE(Preferences->OKPrefs->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(Preferences->BitBtn2->focusPolicy() & Qt::TabFocus);
}

} // namespace
