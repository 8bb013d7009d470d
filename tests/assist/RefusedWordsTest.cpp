/*
 * Checks a list of refused words kept in a text file beside the settings file: how its path is
 * made, which lines count as words, when the file is read again, and how a new word is added. The
 * fixture puts the file in the test's temporary folder and can rewrite it with a chosen
 * modification time. Tests change the file behind a live RefusedWords object and then ask it for
 * its words, so a reload has to happen inside that call.
 */
#include "TestEnv.h"
#include "assist/RefusedWords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <set>

namespace {

class RefusedWordsTest : public ProgramTest {
protected:
    QString file() const { return tempPath("plxwdemo.refused.txt"); }
    // Gives the file new content with another time, as an editor's save would.
    void edit(const QByteArray& text, int secondsLater)
    {
        writeBytes(file(), text);
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(QDateTime::currentDateTime().addSecs(secondsLater), QFileDevice::FileModificationTime);
    }
    std::set<std::string> sorted(RefusedWords& r) { return {r.words().begin(), r.words().end()}; }
};

} // namespace

TEST_F(RefusedWordsTest, LivesBesideTheSettingsFileUnderItsName)
{
    EXPECT_EQ(RefusedWords::pathBeside("/opt/plx/plxwdemo.INI"), "/opt/plx/plxwdemo.refused.txt");
    EXPECT_EQ(RefusedWords::pathBeside("/opt/plx/other.ini"), "/opt/plx/other.refused.txt");
}

TEST_F(RefusedWordsTest, ReadsOneWordALineInAnyCaseAndSkipsWhatIsNoWord)
{
    // The case covers a CRLF ending, spaces around a word, an empty line and a last line with no
    // break. NAÏVE, "ice cream" and "t3a" drop out for the accented letter, the inner space and
    // the digit.
    writeBytes(file(), "cat\r\n  Dog  \n\nNAÏVE\nice cream\nt3a\nowl");
    RefusedWords r(file());
    EXPECT_EQ(sorted(r), (std::set<std::string>{"CAT", "DOG", "OWL"}));
    EXPECT_TRUE(r.contains("DOG"));
    EXPECT_FALSE(r.contains("dog")) << "the list's words are upper case";
    RefusedWords none(tempPath("missing.txt"));
    EXPECT_TRUE(none.words().empty());
}

TEST_F(RefusedWordsTest, IsReadAgainWhenTheFileChangesAndNotOtherwise)
{
    edit("cat\n", -10);
    RefusedWords r(file());
    EXPECT_EQ(sorted(r), (std::set<std::string>{"CAT"}));
    edit("dog\n", -5);  // the same size, another time
    EXPECT_EQ(sorted(r), (std::set<std::string>{"DOG"}));
    edit("dog\nemu\n", -5);  // the same time, another size
    EXPECT_EQ(sorted(r), (std::set<std::string>{"DOG", "EMU"}));
    QFile::remove(file());
    EXPECT_TRUE(r.words().empty());
    edit("owl\n", 0);
    EXPECT_EQ(sorted(r), (std::set<std::string>{"OWL"}));
}

TEST_F(RefusedWordsTest, RefusingAddsALineAndKeepsEveryOther)
{
    // "# mine" is no word, yet it has to survive the rewrite. The missing break must be supplied
    // first, or the new word would join the last one as "catdog".
    writeBytes(file(), "# mine\ncat");  // no line break at the end
    RefusedWords r(file());
    EXPECT_EQ(r.refuse("Dog"), "");
    EXPECT_EQ(r.refuse("DOG"), "") << "once is enough";
    EXPECT_EQ(readBytes(file()), "# mine\ncat\ndog\n");
    EXPECT_EQ(sorted(r), (std::set<std::string>{"CAT", "DOG"}));
    RefusedWords fresh(tempPath("new.refused.txt"));
    EXPECT_EQ(fresh.refuse("emu"), "");
    EXPECT_EQ(readBytes(tempPath("new.refused.txt")), "emu\n");
    EXPECT_FALSE(r.refuse("two words").isEmpty());
    EXPECT_EQ(readBytes(file()), "# mine\ncat\ndog\n");
}

TEST_F(RefusedWordsTest, AWordThatCannotBeWrittenIsStillRefusedForTheRun)
{
    // Opening a directory for writing fails whatever the user's permissions, so the error path is
    // reached reliably.
    QDir().mkpath(file());  // a folder where the file would go
    RefusedWords r(file());
    const QString error = r.refuse("cat");
    EXPECT_TRUE(error.startsWith("Unable to write to " + file())) << error.toStdString();
    EXPECT_TRUE(r.contains("CAT"));
    EXPECT_TRUE(QFileInfo(file()).isDir());
}
