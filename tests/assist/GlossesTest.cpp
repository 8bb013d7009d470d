/*
 * Checks how dictionary glosses become short clue ideas, from cutting one text to looking up a
 * word. The lookup runs first on a tiny WordNet written to a temporary folder, where the exact
 * result is known, then on the installed one, where looser checks must do.
 */
#include "AssistFixture.h"
#include "TestEnv.h"
#include "assist/Glosses.h"

#include <QDir>

TEST(CutAtWord, CutsAtTheLastWordThatFits)
{
    // Text of up to 60 characters stays whole. The mammal case stops after "long" at 59, since
    // "snout," would reach 66. A comma at the cut is dropped, a single overlong word is cut at 60,
    // and a parenthesis that would be left open goes entirely, though more words would fit.
    struct Case {
        QString in;
        QString out;
    } cases[] = {
        {"short", "short"},
        {QString(60, 'a'), QString(60, 'a')},
        {"a domesticated carnivorous mammal that typically has a long snout, an acute sense",
         "a domesticated carnivorous mammal that typically has a long"},
        {"the words: and then some more words that go on and on past the limit",
         "the words: and then some more words that go on and on past"},
        {"one, two, three, four, five, six, seven, eight, nine, ten, eleven", "one, two, three, four, five, six, seven, eight, nine, ten"},
        {QString(70, 'b'), QString(60, 'b')},
        {"a member of the genus Canis (probably descended from the common wolf)",
         "a member of the genus Canis"},
    };
    for (const Case& c : cases) {
        const QString got = cutAtWord(c.in);
        EXPECT_EQ(got, c.out);
        EXPECT_LE(got.size(), 60);
    }
}

class GlossesTest : public ProgramTest {};

TEST_F(GlossesTest, ReadsIndexAndDataFilesAndFindsBaseForms)
{
    // A small WordNet: the data offset is the byte where the entry starts.
    const QByteArray header = "  1 licence text\n";
    const QByteArray entry = "00000000 05 n 01 goose 0 000 | web-footed long-necked typically gregarious migratory aquatic "
                             "birds usually larger and less aquatic than ducks; \"a flock of geese\"\n";
    const QByteArray data = header + entry;
    // The header is 17 bytes long, so the index says 00000017, padded to the eight digits WordNet
    // uses.
    const QByteArray offset = QByteArray::number(header.size()).rightJustified(8, '0');
    writeBytes(tempPath("data.noun"), data);
    // Both nouns point at the one entry, so each successful lookup below gives the same idea.
    writeBytes(tempPath("index.noun"), header + "goose n 1 0 1 0 " + offset + "\ncat n 1 0 1 0 " + offset + "\n");
    writeBytes(tempPath("noun.exc"), "geese goose\n");
    const Glosses g = Glosses::read(dir.path());
    ASSERT_FALSE(g.empty());
    // These words take 53 characters; "aquatic" would make 61.
    const QStringList expected{"web-footed long-necked typically gregarious migratory"};
    EXPECT_EQ(g.ideasFor("GOOSE"), expected);
    EXPECT_EQ(g.ideasFor("geese"), expected) << "an exception names the base form";
    EXPECT_EQ(g.ideasFor("cats"), expected) << "an ending comes off";
    EXPECT_TRUE(g.ideasFor("xyzzy").isEmpty());
    EXPECT_TRUE(Glosses::read(tempPath("nowhere")).empty());
}

TEST(DebianGlosses, GiveShortIdeasForCommonWords)
{
    const Glosses g = Glosses::read(Glosses::defaultFolder());
    if (g.empty())
        GTEST_SKIP() << "wordnet-base is not installed";
    const QStringList ideas = g.ideasFor("DOGS");
    // Stops here on an empty list, because first() below needs an element.
    ASSERT_FALSE(ideas.isEmpty());
    for (const QString& idea : ideas)
        EXPECT_LE(idea.size(), 60) << idea.toStdString();
    EXPECT_TRUE(ideas.first().contains("Canis")) << ideas.first().toStdString();
}
