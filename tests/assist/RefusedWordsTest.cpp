/*
 * Exercises a list of refused words held in a plain text file beside the settings file. The tests
 * put bytes into that file, act through a RefusedWords made on its path, and then compare both the
 * words it reports and the bytes left on disk. They cover reading, rereading after a change,
 * adding a word, and the awkward cases: a folder or a link at the file's name, a file over the
 * size bound, and another copy writing at the same time.
 */
#include "LostUpdate.h"
#include "SpecialFiles.h"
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
        // The write comes first because it sets the modification time itself; done after
        // setFileTime it would undo the chosen time.
        writeBytes(file(), text);
        QFile f(file());
        // setFileTime needs an open file. ReadWrite opens without truncating, so the text just
        // written stays.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(QDateTime::currentDateTime().addSecs(secondsLater), QFileDevice::FileModificationTime);
    }
    // Begin and end come from two calls of words(), so both must refer to the same unchanged
    // container.
    std::set<std::string> sorted(RefusedWords& r) { return {r.words().begin(), r.words().end()}; }
};

} // namespace

TEST_F(RefusedWordsTest, LivesBesideTheSettingsFileUnderItsName)
{
    // The extension is cut whatever its case.
    EXPECT_EQ(RefusedWords::pathBeside("/opt/plx/plxwdemo.INI"), "/opt/plx/plxwdemo.refused.txt");
    EXPECT_EQ(RefusedWords::pathBeside("/opt/plx/other.ini"), "/opt/plx/other.refused.txt");
}

TEST_F(RefusedWordsTest, ReadsOneWordALineInAnyCaseAndSkipsWhatIsNoWord)
{
    // Dog is trimmed and the last word needs no line break. NAÏVE has a letter outside A to Z,
    // "ice cream" a space and t3a a digit, so those lines give no word.
    writeBytes(file(), "cat\r\n  Dog  \n\nNAÏVE\nice cream\nt3a\nowl");
    RefusedWords r(file());
    EXPECT_EQ(sorted(r), (std::set<std::string>{"CAT", "DOG", "OWL"}));
    EXPECT_TRUE(r.contains("DOG"));
    EXPECT_FALSE(r.contains("dog")) << "the list's words are upper case";
    // A file that does not exist reads as an empty list, not as an error.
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
    // Words read earlier must not outlive their file, and a file made again later must be noticed
    // too.
    QFile::remove(file());
    EXPECT_TRUE(r.words().empty());
    edit("owl\n", 0);
    EXPECT_EQ(sorted(r), (std::set<std::string>{"OWL"}));
}

TEST_F(RefusedWordsTest, RefusingAddsALineAndKeepsEveryOther)
{
    // Without a break put in before the new word the file would end in "catdog".
    writeBytes(file(), "# mine\ncat");  // no line break at the end
    RefusedWords r(file());
    // An empty string means success; the word is compared without regard to case and written in
    // lower case.
    EXPECT_EQ(r.refuse("Dog"), "");
    EXPECT_EQ(r.refuse("DOG"), "") << "once is enough";
    EXPECT_EQ(readBytes(file()), "# mine\ncat\ndog\n");
    EXPECT_EQ(sorted(r), (std::set<std::string>{"CAT", "DOG"}));
    RefusedWords fresh(tempPath("new.refused.txt"));
    EXPECT_EQ(fresh.refuse("emu"), "");
    EXPECT_EQ(readBytes(tempPath("new.refused.txt")), "emu\n");
    // Text that could not be read back as one word is turned down before the file is touched.
    EXPECT_FALSE(r.refuse("two words").isEmpty());
    EXPECT_EQ(readBytes(file()), "# mine\ncat\ndog\n");
}

TEST_F(RefusedWordsTest, AWordThatCannotBeWrittenIsStillRefusedForTheRun)
{
    QDir().mkpath(file());  // a folder where the file would go
    RefusedWords r(file());
    const QString error = r.refuse("cat");
    EXPECT_TRUE(error.startsWith("Unable to write to " + file())) << error.toStdString();
    EXPECT_TRUE(r.contains("CAT"));
    EXPECT_TRUE(QFileInfo(file()).isDir());
}

TEST_F(RefusedWordsTest, AListOfManyMegabytesIsReadWholeAndKeptWholeWhenAWordIsAdded)
{
    // 5.6 MB of different words, the last ones well past the first 4 MiB.
    QByteArray list;
    // The number i is spelled in base 26, lowest digit first: 26 gives "wordab" and 27 "wordbb".
    // The last letter added is never 'a', so no two numbers give the same word.
    for (int i = 0; list.size() < 5'600'000; ++i) {
        QByteArray word = "word";
        for (int n = i; n > 0; n /= 26)
            word += char('a' + n % 26);
        list += word + '\n';
    }
    // The list ends in a line break, so the search starts one byte before it and finds the break
    // ahead of the last word.
    const QByteArray last = list.mid(list.lastIndexOf('\n', list.size() - 2) + 1).trimmed().toUpper();
    list += "finalword\n";
    writeBytes(file(), list);
    RefusedWords r(file());
    EXPECT_TRUE(r.contains(last.toStdString()));
    EXPECT_TRUE(r.contains("FINALWORD"));
    EXPECT_EQ(r.refuse("emu"), "");
    EXPECT_EQ(readBytes(file()), list + "emu\n");
}

TEST_F(RefusedWordsTest, AFileBeyondTheBoundIsNeverRewritten)
{
    writeBytes(file(), "cat\ndog\n");
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // One byte over the bound is enough; the added part reads as zeros.
    ASSERT_TRUE(f.resize(RefusedWords::kMaxFile + 1));  // sparse: no disk taken
    f.close();
    RefusedWords r(file());
    EXPECT_TRUE(r.contains("CAT"));
    EXPECT_EQ(r.refuse("emu"),
              file() + " is larger than 64 MB, so it is not rewritten: EMU is refused for this run only.");
    EXPECT_TRUE(r.contains("EMU"));
    EXPECT_EQ(QFileInfo(file()).size(), RefusedWords::kMaxFile + 1);
    EXPECT_TRUE(readBytes(file()).startsWith("cat\ndog\n\0"));
}

TEST_F(RefusedWordsTest, ALinkAtItsNameIsReplacedAndWhatItLedToKept)
{
    ASSERT_TRUE(QDir().mkdir(tempPath("elsewhere")));
    const QString real = tempPath("elsewhere/real.txt");
    writeBytes(real, "cat\n");
    // With the target read-only, the word can only be stored by putting a new file at the link's
    // name.
    QFile::setPermissions(real, QFile::ReadOwner);  // root would write it all the same
    ASSERT_TRUE(QFile::link(real, file()));
    RefusedWords r(file());
    EXPECT_EQ(r.refuse("dog"), "");
    EXPECT_FALSE(QFileInfo(file()).isSymLink());
    EXPECT_EQ(readBytes(file()), "cat\ndog\n");
    EXPECT_EQ(readBytes(real), "cat\n");
}

TEST_F(RefusedWordsTest, AnotherCopysWordIsNeverWipedByOurs)
{
    writeBytes(file(), "cat\n");
    // "cat" was there before, "dog" is the other copy's and "emu" is ours; losing either addition
    // would leave two words.
    raceTheOtherCopy(file(), "dog\n", [&] { EXPECT_EQ(RefusedWords(file()).refuse("emu"), ""); });
    RefusedWords r(file());
    EXPECT_EQ(sorted(r), (std::set<std::string>{"CAT", "DOG", "EMU"}));
}
