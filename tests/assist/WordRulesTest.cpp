// What the word list keeps out and what it knows of its words: WordNet's
// usage marks, the exclusion list, stems through base forms.
#include "AssistFixture.h"
#include "TestEnv.h"
#include "assist/Glosses.h"
#include "assist/Suggestions.h"
#include "assist/Autofill.h"
#include "puzzle/Acrostic.h"

class WordRulesTest : public ProgramTest {
protected:
    // A WordNet of a few nouns: "obscenity" is the usage term; ZORCH is
    // marked in its commoner sense, BLORF only in the last of three, and
    // two words of the one synset CRUD / GUNK are marked word by word.
    QString smallWordNet()
    {
        writeBytes(tempPath("index.noun"),
                   "  1 licence lines are indented\n"
                   "obscenity n 1 0 1 0 07124340\n"
                   "zorch n 2 0 2 0 00000100 00000200\n"
                   "blorf n 3 0 3 0 00000300 00000400 00000700\n"
                   "crud n 1 0 1 0 00000500\n"
                   "gunk n 1 0 1 0 00000500\n"
                   "goose n 1 0 1 0 00000600\n");
        writeBytes(tempPath("data.noun"),
                   "07124340 10 n 01 obscenity 0 000 | a word that is offensive\n"
                   "00000100 10 n 01 zorch 0 001 ;u 07124340 n 0000 | a vulgar word\n"
                   "00000200 10 n 01 zorch 0 000 | a kind of tool\n"
                   "00000300 10 n 01 blorf 0 000 | a small boat\n"
                   "00000400 10 n 01 blorf 0 000 | a large boat\n"
                   "00000500 10 n 02 crud 0 gunk 0 001 ;u 07124340 n 0100 | dirt, vulgarly\n"
                   "00000600 10 n 01 goose 0 000 | a bird\n"
                   "00000700 10 n 01 blorf 0 001 ;u 07124340 n 0000 | a rude word\n");
        writeBytes(tempPath("noun.exc"), "geese goose\n");
        return dir.path();
    }
};

TEST_F(WordRulesTest, WordsWordNetMarksOffensiveLeaveTheListAndSoDoTheirForms)
{
    const Glosses wordnet = Glosses::read(smallWordNet());
    ASSERT_FALSE(wordnet.empty());
    WordList list = smallList({"zorch", "zorches", "blorf", "crud", "gunk", "geese", "goose", "cat"});
    list.applyWordNet(wordnet);
    struct Case {
        const char* word;
        bool kept;
        bool known;
    } cases[] = {
        {"ZORCH", false, false},  // marked in its first sense
        {"ZORCHES", false, false},
        {"BLORF", true, true},  // one marked sense of three
        {"CRUD", false, false},  // the pointer numbers this word of the synset
        {"GUNK", true, true},
        {"GEESE", true, true},  // through the exception list
        {"CAT", true, false},   // WordNet lacks it
    };
    for (const Case& c : cases) {
        const auto at = list.find(c.word);
        EXPECT_EQ(at.has_value(), c.kept) << c.word;
        if (at) {
            EXPECT_EQ(list.words()[*at].known, c.known) << c.word;
        }
    }
    EXPECT_EQ(list.stemsOf("GEESE")[1], list.stemsOf("GOOSE")[0]) << "a base form shares its stem";
}

TEST_F(WordRulesTest, TheExclusionListKeepsWordsFromSuggestionsAndFills)
{
    ASSERT_TRUE(WordList::isExcluded("shit"));
    const WordList list = smallList({"shit", "shot:70", "sot"});
    EXPECT_FALSE(list.levelOf("shit")) << "out of the list itself";

    // Roots left out wherever they stand, starts only at the beginning.
    const struct {
        const char* word;
        bool excluded;
    } rules[] = {
        {"motherfucking", true}, {"bullshitter", true}, {"pornography", true}, {"niggers", true},
        {"snigger", false}, {"pissant", true}, {"inspissate", false}, {"swank", false},
        {"cockpit", false}, {"dickens", false}, {"scunthorpe", true},
    };
    for (const auto& r : rules)
        EXPECT_EQ(WordList::isExcluded(r.word), r.excluded) << r.word;
    const WordList roots = smallList({"motherfucking", "snigger"});
    EXPECT_FALSE(roots.levelOf("motherfucking"));
    EXPECT_TRUE(roots.levelOf("snigger"));

    PuzzleRecord rec = gridRecord({"SHIT"}, {{1, 1}});
    const AutofillResult r = autofill(rec, list);
    ASSERT_EQ(r.search.outcome, FillSearch::Outcome::NoFill) << "SHIT was the only fill";

    PuzzleRecord grid = gridRecord({"SHOT SHIT"}, {{1, 1}});
    assignCellToClue(grid, 1, 2, 1);
    for (const Suggestion& s : suggestWords(grid, list, 1))
        EXPECT_NE(s.word, "SHIT");
}
