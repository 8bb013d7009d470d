// The sample maker refuses a source whose answers do not use the quotation up
// exactly, or that a solver could not be given.
#include "QuotationWords.h"
#include "SampleSource.h"
#include "TestEnv.h"

#include <QMap>
#include <QSet>

namespace {

// A smallest valid source: the answers THE, CAT and SAT use up the nine letters of the quotation,
// and their first letters spell the acrostic. The comment line ends in \r\n and the others in \n,
// so both line ends are covered.
const QByteArray kGood =
    "# a comment\r\n"
    "file CATS.PLX\n"
    "seed 3\n"
    "quotation The cat\n"
    "quotation sat.\n"
    "acrostic TCS\n"
    "clue THE Definite article\n"
    "clue CAT Feline\n"
    "clue SAT Took a seat\n";

TEST(SampleMakerTest, ASourceReadsAsTypedAndMakesACompletePuzzle)
{
    const SampleSource s = parseSampleSource(kGood);
    EXPECT_EQ(s.file, "CATS.PLX");
    EXPECT_EQ(s.seed, 3u);
    // The first piece gains a blank at its end, so that "cat" and "sat" stay separate words when
    // the pieces are joined.
    EXPECT_EQ(s.quotation, QStringList({"The cat ", "sat."}));
    ASSERT_EQ(s.clues.size(), 3u);
    EXPECT_EQ(s.clues[2].answer, "SAT");
    EXPECT_EQ(s.clues[2].definition, "Took a seat");
    EXPECT_TRUE(checkSample(s).isEmpty()) << checkSample(s).join("; ").toStdString();

    const PuzzleRecord rec = makeSample(s);
    EXPECT_EQ(recordBytes(rec), recordBytes(makeSample(s))) << "the same source makes the same file";
    // Clue numbers in the record start at 1, whereas the parsed list above starts at 0: number 2
    // is CAT.
    EXPECT_EQ(rec.clueDefinition(2), "Feline");
}

TEST(SampleMakerTest, NoAnswerTakesTwoLettersFromOneWordWhereItNeedNot)
{
    // Four words of the letters A, B and C, and four answers of the same
    // letters: wherever the first letters land, each answer can take its
    // other two letters from two other words.
    SampleSource s = parseSampleSource("file ABC.PLX\nquotation cab bca abc bac\nacrostic ABCA\n"
                                       "clue ABC One\nclue BCA Two\nclue CAB Three\nclue ACB Four\n");
    // The seed varies how the letters are dealt out, and a single seed might pass by luck.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        s.seed = seed;
        const PuzzleRecord rec = makeSample(s);
        // The grid is 10 wide, so a word wraps.
        const QMap<int, int> wordOfRef = quotationWordOfCell(rec);
        for (int i = 1; i <= 4; ++i) {
            QSet<int> words;
            for (int k = 1; k <= 3; ++k)
                words.insert(wordOfRef[rec.answer(i + 100 * k)]);
            // The set drops duplicates, so a size of 3 means that the three letters came from
            // three different words.
            EXPECT_EQ(words.size(), 3) << "seed " << seed << ", clue " << i;
        }
    }
}

TEST(SampleMakerTest, WhatIsWrongWithTheAnswersIsNamed)
{
    // Each case makes one replacement in the good source and names a problem that must be among
    // those reported. One edit can cause several: SET for SAT leaves an A unused and needs an E
    // that the quotation has no more of, hence the first two cases. The definition of 61
    // characters is one over the limit.
    struct Case {
        QByteArray from;
        QByteArray to;
        QString problem;
    } cases[] = {
        {"clue SAT Took a seat", "clue SET Took a seat", "letters left: A"},
        {"clue SAT Took a seat", "clue SET Took a seat", "letters over: E"},
        {"clue CAT Feline", "clue ACT Feline", "ACT does not begin with C"},
        {"clue SAT Took a seat", "clue THE Took a seat", "THE is in the puzzle twice"},
        {"clue CAT Feline", "clue CAT " + QByteArray(61, 'x'), "CAT: a definition has 1 to 60 characters"},
        {"clue SAT Took a seat\n", "", "2 clues for an acrostic of 3 letters"},
        {"acrostic TCS", "acrostic TC S", "the acrostic must be 1 to 31 capitals, no gaps"},
        {"file CATS.PLX", "file CATS", "the file name must end in .PLX"},
    };
    for (const Case& c : cases) {
        QByteArray text = kGood;
        // If the text to replace were not found, the source would stay valid and the check for the
        // problem would fail, so a stale case cannot pass unnoticed.
        text.replace(c.from, c.to);
        const SampleSource s = parseSampleSource(text);
        EXPECT_TRUE(checkSample(s).contains(c.problem)) << c.problem.toStdString() << " not in: "
                                                        << checkSample(s).join("; ").toStdString();
        // makeSample refuses the source by itself, without relying on the caller to have run
        // checkSample first.
        EXPECT_THROW(makeSample(s), SampleError) << c.problem.toStdString();
    }
}

TEST(SampleMakerTest, AMalformedLineIsRefusedWithItsNumber)
{
    // An unknown keyword, a seed that is not a number, and a clue without a definition.
    for (const QByteArray& bad : {QByteArray("colour red\n"), QByteArray("seed x\n"), QByteArray("clue LONELY\n")}) {
        try {
            parseSampleSource("file A.PLX\n" + bad);
            // Reached only when nothing was thrown. It records the failure without ending the
            // test, so the remaining lines are still tried.
            ADD_FAILURE() << bad.constData();
        } catch (const SampleError& e) {
            EXPECT_TRUE(QString(e.what()).startsWith("line 2: ")) << e.what();
        }
    }
}

} // namespace
