/*
 * Starts the program with --make as a child process and judges it by its exit status, its error
 * text and the files it leaves. One test makes a whole puzzle, copies the file's bytes into a
 * record and examines that with the puzzle functions; the other goes through requests that must be
 * refused. A finished puzzle needs both the word list and the glosses, so what depends on them is
 * skipped when their folders are absent.
 */
#include "TestEnv.h"
#include "assist/DefinitionDrafter.h"
#include "assist/Glosses.h"
#include "assist/LetterPool.h"
#include "assist/WordList.h"
#include "puzzle/Answers.h"

#include <QDir>
#include <QFile>
#include <cstring>

namespace {

const char* const kQuotation =
    "A thing of beauty is a joy for ever: its loveliness increases; it will never pass into nothingness";

class MakeCommandTest : public ProgramTest {
protected:
    using Run = ProgramRun;
    // The whole chain, the optimising search included, may take a while.
    Run run(const QStringList& args)
    {
        return runProgram(QStringLiteral(PLXWDEMO_PATH), QStringList{"--make"} + args, dir.path(), 60000);
    }
};

bool dataInstalled()
{
    // Looks for the two folders alone, not for what they hold.
    return QDir(WordList::defaultFolder()).exists() && QDir(Glosses::defaultFolder()).exists();
}

} // namespace

TEST_F(MakeCommandTest, WritesAWholePuzzleThatReadsBackComplete)
{
    if (!dataInstalled())
        GTEST_SKIP() << "scowl or wordnet-base is not installed";
    const Run r = run({tempPath("Keats.PLX"), kQuotation, "KEATS ENDYMION"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QByteArray bytes = readBytes(tempPath("Keats.PLX"));
    // The file is the bare record, so the size has to match before the copy: with a shorter file
    // memcpy would read past the end of bytes.
    ASSERT_EQ(bytes.size(), qsizetype(sizeof(PuzzleRecord)));
    alignas(2) PuzzleRecord rec;
    std::memcpy(&rec, bytes.constData(), sizeof rec);
    ASSERT_TRUE(recordFitsGrid(rec));
    EXPECT_EQ(clueCountOf(rec), 13) << "the acrostic's letters, the space dropped";
    EXPECT_EQ(letterPoolOf(rec).total, 0) << "every letter of the quotation in an answer";
    int defined = 0;
    for (int clue : cluesWithFirstLetter(rec)) {
        EXPECT_TRUE(answerComplete(rec, clue)) << clue;
        EXPECT_LE(rec.clueDefinition(clue).size(), 60);
        defined += !rec.clueDefinition(clue).isEmpty();
    }
    // Each clue with a definition added 1 to the sum, so one of the 13 may go without.
    EXPECT_GE(defined, 12) << r.err.toStdString();
}

TEST_F(MakeCommandTest, SaysWhatWentWrongAndWritesNothing)
{
    writeBytes(tempPath("Kept.PLX"), "mine");
    struct Case {
        QStringList args;
        int status;
        const char* message;
        // Null where there is no absence to test: no path was given, the file was there
        // beforehand, or its folder does not exist.
        const char* notWritten;
    } cases[] = {
        {{}, 2, "usage: plxwdemo --make", nullptr},
        {{tempPath("A.PLX"), kQuotation}, 2, "usage: plxwdemo --make", "A.PLX"},
        {{tempPath("A.txt"), kQuotation, "KEATS"}, 2, "is not a PLX puzzle name", "A.txt"},
        {{tempPath("A.PLX"), "  ", "KEATS"}, 2, "must both hold letters", "A.PLX"},
        {{tempPath("A.PLX"), kQuotation, "12 3"}, 2, "must both hold letters", "A.PLX"},
        {{tempPath("Kept.PLX"), kQuotation, "KEATS"}, 1, "Kept.PLX already exists; nothing was made.", nullptr},
        {{tempPath("A.PLX"), "Cat", "KEATSENDYMION"}, 1, "more letters than the quotation", "A.PLX"},
        {{tempPath("no/such/A.PLX"), kQuotation, "KEATS ENDYMION"}, 1, "cannot be written", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        // Only the last case has "written" in its message. It gets as far as writing, which needs
        // the data; the other refusals are expected without it.
        if (!dataInstalled() && c.status == 1 && QString(c.message).contains("written"))
            continue;
        const Run r = run(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        if (c.notWritten) {
            EXPECT_FALSE(QFile::exists(tempPath(c.notWritten)));
        }
    }
    // The refused request for this name must have left the earlier bytes as they were.
    EXPECT_EQ(readBytes(tempPath("Kept.PLX")), "mine");
}
