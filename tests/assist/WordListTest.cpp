/*
 * Checks how word lists are read from a folder of files whose suffix is the level, and how a
 * prefix is looked up among the sorted words.
 */
#include "AssistFixture.h"
#include "TestEnv.h"

class WordListTest : public ProgramTest {};

TEST_F(WordListTest, KeepsPlainLowerCaseWordsAtTheirMostCommonLevel)
{
    // Four words remain: apple, be, zebra and color. The capital, the apostrophe and the non-ASCII
    // bytes rule out the others, and apple, found at 10 and 35, keeps the lower level.
    writeBytes(tempPath("english-words.10"), "apple\nBob\ndon't\ncaf\xc3\xa9\n\nbe\r\n");
    writeBytes(tempPath("english-words.35"), "apple\nzebra\n");
    writeBytes(tempPath("american-words.35"), "color\n");
    const WordList list = WordList::read(dir.path());
    EXPECT_EQ(list.size(), 4u);
    EXPECT_EQ(list.levelOf("apple"), 10);
    EXPECT_EQ(list.levelOf("ZEBRA"), 35);
    EXPECT_EQ(list.levelOf("color"), 35);
    EXPECT_EQ(list.levelOf("be"), 10);
    for (const char* dropped : {"bob", "don't", "dont", "caf"})
        EXPECT_FALSE(list.levelOf(dropped)) << dropped;
}

TEST_F(WordListTest, AMissingFolderGivesAnEmptyList)
{
    EXPECT_TRUE(WordList::read(tempPath("nowhere")).empty());
}

TEST_F(WordListTest, PrefixRangeHoldsExactlyTheWordsWithThePrefix)
{
    const WordList list = smallList({"tab", "tea", "team", "ten", "to", "ta"});
    // The range is half open: last is one past TEN, so last - first counts TEA, TEAM and TEN.
    const auto [first, last] = list.prefixRange("TE");
    ASSERT_EQ(last - first, 3u);
    EXPECT_EQ(list.words()[first].text, "TEA");
    EXPECT_EQ(list.words()[last - 1].text, "TEN");
    const auto [f2, l2] = list.prefixRange("X");
    EXPECT_EQ(f2, l2);
}
