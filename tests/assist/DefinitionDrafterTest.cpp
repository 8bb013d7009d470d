#include "AssistFixture.h"
#include "assist/DefinitionDrafter.h"

namespace {

const Glosses& debianGlosses()
{
    static const Glosses glosses = Glosses::read(Glosses::defaultFolder());
    return glosses;
}

// Gives clue the cells of row 1 from column first on, its whole answer.
void placeAnswer(PuzzleRecord& rec, int clue, int first, int letters)
{
    for (int p = 1; p <= letters; ++p) {
        rec.setAnswer(100 * p + clue, makeCellRef(first + p - 1, 1));
        rec.setUse(first + p - 1, 1, std::int16_t(100 * p + clue));
    }
}

}  // namespace

TEST(CutAtClause, CutsAtTheLastClauseThatFitsAndLeavesNoLittleWordAtTheEnd)
{
    struct Case {
        QString in, out;
    } cases[] = {
        {"short enough", "short enough"},
        {"move fast by using one's feet, with one foot off the ground at any given time",
         "move fast by using one's feet"},
        {"a domesticated carnivorous mammal that typically has a long snout, an acute sense of smell",
         "a domesticated carnivorous mammal"},
        {"the wordiest stretch of words without any clause boundary anywhere along the way to the end",
         "the wordiest stretch of words without any clause boundary"},
    };
    for (const Case& c : cases) {
        const QString got = cutAtClause(c.in);
        EXPECT_EQ(got, c.out);
        EXPECT_LE(got.size(), 60);
    }
}

class DraftingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (debianGlosses().empty())
            GTEST_SKIP() << "wordnet-base is not installed";
    }
};

TEST_F(DraftingTest, MatchesTheAnswersFormFromTheCommonestSense)
{
    struct Case {
        const char* answer;
        const char* draft;
    } cases[] = {
        {"BRAGGARTS", "Very boastful and talkative people"},  // plural: the head noun, "person" as "people"
        {"DOGS", "Members of the genus Canis that have been domesticated"},  // and the verb of its clause
        {"WALKED", "Used one's feet to advance"},                            // past tense
        {"WENT", "Changed location"},                                        // an irregular past
        {"THINKS", "Judges or regards"},                                     // third person, both verbs
        {"BIGGER", "Larger, ampler"},                                        // comparative: its similar words
        {"QUICKLY", "With rapid movements"},                                 // adverb
        {"TIRED", "Depleted of strength or energy"},                         // the adjective outranks the verb
        {"BOASTER", "Bragger, braggart"},  // the gloss holds "boastful": the sense's other words
        {"TEACHER", "Instructor"},         // the gloss holds "teaching"
        {"OUTDISTANCED", "Went far ahead"},  // an irregular verb's simple past, not its participle
        {"YOUTHFULLY", "In a vernal way"},   // an adverb WordNet defines only by its adjective
        {"WHETHER", "If it is true that"},   // a little word WordNet leaves out
        {"ASTROLOGICAL", "Relating to or concerned with star divination"},  // "astrology" by another name
        {"XYZZYQ", ""},
    };
    DefinitionDrafter drafter(debianGlosses());
    for (const Case& c : cases) {
        const QStringList got = drafter.draft(QString::fromLatin1(c.answer));
        EXPECT_EQ(got.value(0).toStdString(), c.draft) << c.answer;
    }
}

TEST_F(DraftingTest, DraftsKeepTheRulesOfADefinition)
{
    DefinitionDrafter drafter(debianGlosses());
    // Another answer of the puzzle in the commonest gloss's first clause
    // sends the draft to its short second one.
    EXPECT_EQ(drafter.draft("WALKED", {"FEET"}).value(0).toStdString(), "Advanced by steps");
    for (const char* answer : {"SHOES", "RUNNING", "CITIES", "HAPPIER", "EARLIEST", "NEARLY", "DARKNESS", "SINGER"}) {
        const QStringList ideas = drafter.draft(QString::fromLatin1(answer), {}, 3);
        EXPECT_FALSE(ideas.isEmpty()) << answer;
        for (const QString& idea : ideas) {
            EXPECT_LE(idea.size(), 60) << idea.toStdString();
            EXPECT_TRUE(idea[0].isUpper()) << idea.toStdString();
            EXPECT_FALSE(idea.contains('(') || idea.contains('"') || idea.contains(';')) << idea.toStdString();
            EXPECT_TRUE(drafter.clashingWords(idea, QString::fromLatin1(answer)).isEmpty()) << idea.toStdString();
            EXPECT_FALSE(idea.startsWith(QLatin1String("A ")) || idea.startsWith(QLatin1String("The ")))
                << idea.toStdString();
        }
    }
    EXPECT_EQ(drafter.clashingWords("a boastful braggart who brags", "BRAGGERS"), (QStringList{"braggart", "brags"}));
    // A word the answer begins with is its root too.
    EXPECT_EQ(drafter.clashingWords("inspiring awe, read in a newspaper", "AWESOME"), QStringList{"awe"});
    EXPECT_EQ(drafter.clashingWords("reported in a newspaper", "NEWSWORTHY"), QStringList{"newspaper"});
    // A root the answer holds anywhere, not only at its start.
    EXPECT_EQ(drafter.clashingWords("express the same message in different words", "REWORD"), QStringList{"words"});
    // Another answer is out whole and in its forms, not by a start it shares.
    EXPECT_EQ(drafter.clashingWords("restores somewhere's restraints", "RENOVATES", {"RESTRAIN", "SOMEWHERE"}),
              (QStringList{"somewhere", "restraints"}));
    EXPECT_TRUE(drafter.clashingWords("the ones over there", "THOSE", {"OVERSHADOWED"}).isEmpty())
        << "a word that another answer holds is no clash";
}

TEST_F(DraftingTest, FillsOnlyCompleteAnswersWithoutADefinition)
{
    PuzzleRecord rec = gridRecord({"DOGSRANBIG"}, {{1, 1}, {5, 1}, {8, 1}});
    placeAnswer(rec, 1, 1, 4);  // DOGS, defined by the constructor
    placeAnswer(rec, 2, 5, 3);  // RAN, complete and undefined
    rec.setClueDefinition(1, "Man's best friends");
    const std::vector<int> written = draftMissingDefinitions(rec, debianGlosses());
    EXPECT_EQ(written, std::vector<int>{2});
    EXPECT_EQ(rec.clueDefinition(1), "Man's best friends");
    EXPECT_EQ(rec.clueDefinition(2), "Moved fast by using one's feet");
    EXPECT_TRUE(rec.clueDefinition(3).isEmpty()) << "B alone is no answer yet";
}
