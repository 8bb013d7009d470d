/*
 * Follows a quotation from the collection file to the acrostics proposed for it. Lines of text
 * become quotations or named faults; author and work become spellings; QuotationFill judges a
 * spelling by a relaxation, and proposeAcrostics ranks the spellings the quotation has letters
 * for. The last fixture calls the --propose command inside the test process, catching its output
 * in strings. It also redirects the data folders, which are shared by the whole process and so
 * must be set back after each test.
 */
#include "AssistFixture.h"
#include "assist/AcrosticProposals.h"
#include "assist/AssistData.h"
#include "assist/FillVerdict.h"
#include "assist/Glosses.h"
#include "assist/ProposeCommand.h"
#include "assist/QuotationCollection.h"

#include <QDir>
#include <QFile>

namespace {

const QString kSawyer = QStringLiteral(
    "He had discovered a great law of human action, without knowing it, namely, that in order to make a man or a "
    "boy covet a thing, it is only necessary to make the thing difficult to attain. If he had been a great and wise "
    "philosopher he would now have comprehended it");

class QuotationFileTest : public ProgramTest { };

TEST_F(QuotationFileTest, RecordsAreReadAndAMalformedLineIsSkippedAndNamed)
{
    // Nine lines, of which two are good. Faults count lines from 1 with the note and the blank
    // line included, so the first malformed line is number 5. The spaces around the first
    // quotation must be trimmed, and an author made of spaces alone counts as none.
    const QString text = QStringLiteral(
        "# a note | with bars\n"
        "Mark Twain|The Adventures of Tom Sawyer|1876| He had discovered a great law \n"
        "\n"
        "Plato|The Republic|-375|The beginning is the most important part of the work.\n"
        "only|three|fields\n"
        "Someone|A Work|later|Text\n"
        "  |A Work|1900|Text\n"
        "Thoreau|Walden|1854|I went | to the woods\n"
        "Anon|Nothing|1900|\n");
    const QuotationList list = parseQuotations(text, false);
    ASSERT_EQ(list.quotations.size(), 2u);
    const Quotation& twain = list.quotations[0];
    EXPECT_EQ(twain.author, "Mark Twain");
    EXPECT_EQ(twain.work, "The Adventures of Tom Sawyer");
    EXPECT_EQ(twain.year, 1876);
    EXPECT_EQ(twain.text, "He had discovered a great law");
    EXPECT_FALSE(twain.own);
    EXPECT_EQ(list.quotations[1].year, -375) << "before the common era";
    // The whole list is compared, so this also proves that the note and the blank line raise no
    // fault.
    EXPECT_EQ(list.faults,
              QStringList({"line 5: 3 fields, 4 expected", "line 6: the year \"later\" is not a whole number",
                           "line 7: no author", "line 8: 5 fields, 4 expected", "line 9: no quotation"}));
}

TEST_F(QuotationFileTest, TheUsersFileComesAfterTheProgramsMarkedAsTheirs)
{
    writeBytes(tempPath("quotations.txt"), "A|B|1|Program text\r\nbroken line\r\n");
    const QString own = ownQuotationsPath(settingsPath());
    EXPECT_EQ(own, tempPath("PLXQUOTE.TXT"));
    // No file of the user's: nothing of it, and no fault.
    QuotationList list = readCollection(tempPath("quotations.txt"), own);
    ASSERT_EQ(list.quotations.size(), 1u);
    EXPECT_EQ(list.quotations[0].text, "Program text") << "a line ending in CR LF";
    // The parser's faults begin with the line number; here the file's name goes in front, since
    // two files are read into one collection.
    EXPECT_EQ(list.faults, QStringList{"quotations.txt, line 2: 1 fields, 4 expected"});

    writeBytes(own, "Me|Mine|2020|My own text\n");
    list = readCollection(tempPath("quotations.txt"), own);
    ASSERT_EQ(list.quotations.size(), 2u);
    EXPECT_FALSE(list.quotations[0].own);
    EXPECT_TRUE(list.quotations[1].own);
    EXPECT_EQ(list.quotations[1].author, "Me");

    // A folder where the file should be is one fault, not a crash.
    QDir().mkpath(tempPath("folder"));
    EXPECT_EQ(readQuotationFile(tempPath("folder"), true).faults.size(), 1);
}

TEST(AcrosticSpellings, NamesAndTitlesAsConstructorsSpellThem)
{
    struct Case {
        const char* author;
        const char* work;
        // Spellings that must be among the results. Others may turn up as well: the size of the
        // result is not checked.
        std::vector<const char*> present;
        std::vector<const char*> absent;
    } cases[] = {
        // A long title: the whole of it with the full name is over 31 letters.
        {"Mark Twain",
         "The Adventures of Tom Sawyer",
         {"TWAINTHEADVENTURESOFTOMSAWYER", "TWAINTOMSAWYER", "MARKTWAINTOMSAWYER", "MTWAINTOMSAWYER",
          "ADVENTURESOFTOMSAWYER", "TOMSAWYER", "TWAIN", "MARKTWAIN"},
         {"MARKTWAINTHEADVENTURESOFTOMSAWYER"}},
        // A leading article, with and without; a middle name kept or left.
        {"Edgar Allan Poe",
         "The Raven",
         {"POETHERAVEN", "POERAVEN", "EDGARALLANPOERAVEN", "EDGARPOE", "EPOE", "RAVEN"},
         {}},
        // An accent goes, its letter stays; a subtitle is cut.
        {"Charlotte Brontë", "Jane Eyre", {"BRONTEJANEEYRE", "CBRONTEJANEEYRE"}, {"BRONTJANEEYRE"}},
        {"Henry David Thoreau", "Walden; or, Life in the Woods", {"THOREAUWALDEN", "WALDENORLIFEINTHEWOODS"}, {}},
        {"Homer", "The Odyssey", {"HOMERODYSSEY", "HOMERTHEODYSSEY", "HOMER", "ODYSSEY"}, {}},
        {"Charles Dickens", "A Tale of Two Cities", {"DICKENSTWOCITIES", "DICKENSATALEOFTWOCITIES", "TWOCITIES"}, {}},
    };
    for (const Case& c : cases) {
        QStringList got = acrosticSpellings(c.author, c.work);
        for (const char* s : c.present)
            EXPECT_TRUE(got.contains(s)) << c.author << " / " << c.work << ": " << s;
        for (const char* s : c.absent)
            EXPECT_FALSE(got.contains(s)) << c.author << " / " << c.work << ": " << s;
        // removeDuplicates changes the list it is called on and returns how many entries it
        // removed, so it works on a copy and 0 means there were none.
        EXPECT_EQ(QStringList(got).removeDuplicates(), 0) << c.author;
        // TWAINTHEADVENTURESOFTOMSAWYER has 29 letters and is kept; with MARK in front it would
        // have 33.
        for (const QString& s : got)
            EXPECT_LE(s.size(), 31) << s.toStdString();
    }
    EXPECT_EQ(acrosticSpellings("Mark Twain", "Roughing It").first(), "TWAINROUGHINGIT") << "name and title first";
}

TEST(FillVerdicts, TheRelaxationSaysWhetherAndWithWhichWordsAFillExists)
{
    struct Case {
        const char* quotation;
        const char* acrostic;
        std::vector<std::string> words;
        FillVerdict verdict;
    } cases[] = {
        {"CAT DOG", "CD", {"cat", "dog"}, FillVerdict::Common},
        {"CAT DOG", "CD", {"cat", "dog:70"}, FillVerdict::Rare},
        {"CAT DOG", "CD", {"cat", "dot"}, FillVerdict::NoFill},
        {"CAT DOG", "CZ", {"cat", "dog"}, FillVerdict::NoFill},  // no Z in the quotation
        // No answer may hold a word of four letters of the quotation.
        {"CATS DOG", "CD", {"cats", "dog"}, FillVerdict::NoFill},
        {"CATS DOG", "CD", {"cast", "dog"}, FillVerdict::Common},
        // Answers of 12 letters on average fill; of 13 they are no promise.
        {"ABCDEFGHIJKL NOPQRSTUVWXY", "AN", {"alkjihgfedcb", "nyxwvutsrqpo"}, FillVerdict::Common},
        {"ABCDEFGHIJKLM NOPQRSTUVWXYZ", "AN", {"amlkjihgfedcb", "nzyxwvutsrqpo"}, FillVerdict::Rare},
    };
    // CAT DOG under CD leaves A, T, O and G. CAT and DOG use these up, while CAT and DOT would
    // need a second T and leave the G over. In the long cases 24 letters for two clues make an
    // average of 12, and 26 make 13. Their words run backwards after the first letter, so they use
    // the same letters without repeating a word of the quotation.
    for (const Case& c : cases) {
        const WordList words = smallList(c.words);
        EXPECT_EQ(QuotationFill(c.quotation, words).verdict(c.acrostic), c.verdict) << c.quotation << " " << c.acrostic;
    }
    EXPECT_EQ(verdictText(FillVerdict::Common), "fills with common words");
    EXPECT_EQ(verdictText(FillVerdict::Rare), "needs rare words");
    EXPECT_EQ(verdictText(FillVerdict::NoFill), "no fill");
}

TEST(AcrosticProposals, OnlyWhatTheQuotationHoldsBestFirst)
{
    const WordList& words = debianWords();
    if (words.empty())
        GTEST_SKIP() << "no word list";
    const std::vector<AcrosticProposal> proposals = proposeAcrostics("Mark Twain", "The Adventures of Tom Sawyer",
                                                                     kSawyer, words);
    ASSERT_FALSE(proposals.empty());
    const AcrosticProposal& top = proposals.front();
    EXPECT_EQ(top.verdict, FillVerdict::Common);
    EXPECT_TRUE(top.combined) << top.acrostic.toStdString();
    EXPECT_GE(top.averageLength, 6);
    EXPECT_LE(top.averageLength, 12);
    // The casts take the numeric order of the enumerators as the rank, so reordering them would
    // change what this loop checks.
    for (std::size_t i = 1; i < proposals.size(); ++i)
        EXPECT_LE(int(proposals[i - 1].verdict), int(proposals[i].verdict)) << "ranked by the verdict first";
    // TWAIN alone: answers of 40 letters on average, which no list holds.
    const auto twain = std::find_if(proposals.begin(), proposals.end(),
                                    [](const AcrosticProposal& p) { return p.acrostic == "TWAIN"; });
    // A spelling without a fill stays in the list and is only ranked lower. The assertion also
    // stops the test before an end iterator is dereferenced.
    ASSERT_NE(twain, proposals.end());
    EXPECT_EQ(twain->verdict, FillVerdict::NoFill);
    // The shortcut must agree with the head of the full ranking.
    EXPECT_EQ(topProposal("Mark Twain", "The Adventures of Tom Sawyer", kSawyer, words)->acrostic, top.acrostic);

    // The quotation holds no J and no Z: no spelling with one is offered.
    const std::vector<AcrosticProposal> jane = proposeAcrostics("Jane Austen", "Pride and Prejudice", kSawyer, words);
    // JANE and PREJUDICE both hold a J, yet something must remain, or the loop below would pass
    // without checking anything.
    ASSERT_FALSE(jane.empty());
    for (const AcrosticProposal& p : jane)
        EXPECT_FALSE(p.acrostic.contains('J')) << p.acrostic.toStdString();
    // Author and title each hold a letter the quotation lacks, so nothing is left to offer.
    EXPECT_TRUE(proposeAcrostics("Zola", "Jazz", kSawyer, words).empty());
}

TEST(AcrosticProposals, CommonWordsAreSaidOnlyOfWhatTheAutofillFills)
{
    // Under the acrostic CD the quotation leaves A, B, E and F. Half each of
    // CAB and CEF with half each of DAE and DBF meet that pool exactly, so
    // the relaxation finds a fill of common words; no two whole words do.
    const QString quotation = QStringLiteral("Cab, def");
    // In whole words CAB would need a partner D with E and F, and CEF one with A and B. The list
    // has neither.
    const WordList words = smallList({"cab", "cef", "dae", "dbf"});
    EXPECT_EQ(QuotationFill(quotation, words).verdict("CD"), FillVerdict::Common) << "the relaxation alone";
    // proposeAcrostics goes a step beyond the relaxation: its Common stands only if a fill with
    // whole words is found, and otherwise becomes Rare.
    const std::vector<AcrosticProposal> proposals = proposeAcrostics("C", "D", quotation, words);
    ASSERT_FALSE(proposals.empty());
    EXPECT_EQ(proposals.front().acrostic, "CD");
    EXPECT_EQ(proposals.front().verdict, FillVerdict::Rare) << "no fill found, so no promise";
    EXPECT_EQ(topProposal("C", "D", quotation, words)->verdict, FillVerdict::Rare);
    // With a word that fills it, the promise stands.
    const WordList fits = smallList({"cab", "cef", "dae", "dbf", "def"});
    // CAB and DEF use A, B, E and F once each. DEF is itself a word of the quotation, but with
    // three letters it is under the four at which such words are barred.
    EXPECT_EQ(proposeAcrostics("C", "D", quotation, fits).front().verdict, FillVerdict::Common);
}

class ProposeCommandTest : public ProgramTest {
protected:
    void TearDown() override
    {
        // The folders outlive the test, so without this later tests in the same process would look
        // for their data in this test's temporary folder.
        setAssistDataFolders(WordList::defaultFolder(), Glosses::defaultFolder());
        ProgramTest::TearDown();
    }
    int run(const QStringList& args)
    {
        // One test calls run several times; without clearing, the streams would append to the
        // previous call's text.
        out.clear();
        err.clear();
        QTextStream o(&out), e(&err);
        return runProposeCommand(QStringList{"--propose"} + args, o, e);
    }
    void useWords(const QByteArray& lines)
    {
        // The folder has to exist before a file can be created in it. The glosses folder is never
        // made, which keeps the results independent of installed glosses.
        QDir().mkpath(tempPath("words"));
        writeBytes(tempPath("words/english-words.10"), lines);
        setAssistDataFolders(tempPath("words"), tempPath("no-glosses"));
    }
    QString out, err;
};

TEST_F(ProposeCommandTest, PrintsTheProposalsOrSaysWhyNot)
{
    useWords("cat\ndog\n");
    EXPECT_EQ(run({"Cy", "Dot", "cat dog"}), 0) << err.toStdString();
    // The quotation has no Y, which rules out CY and leaves DOT: 6 letters for 3 clues give 2.0,
    // and neither word begins with O. The exact match shows that no second line is printed.
    EXPECT_EQ(out, "DOT\t2.0\tno fill\n");
    EXPECT_TRUE(err.isEmpty());
    EXPECT_EQ(run({"Zed", "CD", "cat dog"}), 0);
    // ZED fails for want of a Z and an E. CD has 6 letters for 2 clues, and CAT and DOG fill it.
    EXPECT_EQ(out, "CD\t3.0\tfills with common words\n");

    struct Case {
        QStringList args;
        // 2 when the arguments themselves are unusable, 1 when they are well formed but yield no
        // proposal.
        int status;
        const char* message;
    } cases[] = {
        {{"Cy", "Dot"}, 2, "usage: plxwdemo --propose"},
        {{"Cy", "Dot", "cat dog", "more"}, 2, "usage: plxwdemo --propose"},
        {{"", " ", "cat dog"}, 2, "both are empty"},
        {{"Cy", "Dot", "1984!"}, 1, "the quotation holds no letters"},
        {{"Zed", "Quiz", "cat dog"}, 1, "lacks a letter of every spelling"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.args), c.status) << c.args.join('|').toStdString();
        EXPECT_TRUE(err.contains(c.message)) << err.toStdString();
        EXPECT_TRUE(out.isEmpty());
    }
    // Neither folder exists, so the word list is empty and the message has to name scowl.
    setAssistDataFolders(tempPath("no-words"), tempPath("no-glosses"));
    EXPECT_EQ(run({"Cy", "Dot", "cat dog"}), 1);
    EXPECT_TRUE(err.contains("scowl")) << err.toStdString();
}

} // namespace
