// The rules an editor holds answers to, on Debian's word list and WordNet:
// the pairs a newspaper editor turned away, and their near misses.
#include "AssistFixture.h"
#include "assist/AnswerRules.h"
#include "assist/FillWords.h"
#include "assist/Glosses.h"
#include "assist/Stems.h"

#include <gtest/gtest.h>

namespace {

std::string lower(std::string s)
{
    for (char& ch : s)
        ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

const Glosses& debianGlosses()
{
    static const Glosses g = Glosses::read(Glosses::defaultFolder());
    return g;
}

} // namespace

TEST(AnswerRules, TwoAnswersShareAStemAPartOfACompoundOrASpelling)
{
    const WordList& words = debianWords();
    if (words.empty() || debianGlosses().empty())
        GTEST_SKIP() << "scowl or wordnet-base is not installed";
    const struct {
        const char* a;
        const char* b;
        bool share;
    } pairs[] = {
        {"HALFHEARTED", "HEAVYHEARTED", true}, {"SOFTHEARTED", "HARDHEARTED", true},
        {"NOTEWORTHY", "NEWSWORTHY", true},    {"NORTHWARD", "NORTHERN", true},
        {"NORTHWEST", "NORTHEAST", true},      {"YACHTSWOMAN", "YACHTED", true},
        {"SWORDFISHES", "SHELLFISHES", true},  {"LETTERHEADS", "NEWSLETTERS", true},
        {"EIGHTH", "EIGHTIETH", true},         {"FOURTEEN", "FOURTH", true},
        {"READS", "READ", true},               {"WENT", "GOES", true},
        {"DIALOG", "DIALOGUES", true},
        // Near misses: no part of four letters that is a word by itself.
        {"HEART", "HEARTH", false},            {"GOVERNESS", "GOVERNMENT", false},
        {"MOTHER", "MOTHBALL", false},         {"CARPET", "CARPOOL", false},
        {"BUTTER", "BUTTON", false},           {"SEASON", "SEASIDE", false},
        {"FORWARD", "NORTHWARD", false},       {"BADNESS", "LOATHSOMENESS", false},
        {"EMPHATICALLY", "ADDITIONALLY", false},
    };
    for (const auto& p : pairs)
        EXPECT_EQ(answerrules::shareRoot(words.rootsOf(p.a), words.rootsOf(p.b)), p.share) << p.a << " " << p.b;
}

TEST(AnswerRules, AnAnswerBesideAWordOfTheQuotation)
{
    const WordList& words = debianWords();
    if (words.empty())
        GTEST_SKIP() << "scowl is not installed";
    // The quotation's text as it was written, and each word as the grid
    // runs it together.
    EXPECT_EQ(answerrules::quotationWords("the beacon-hand's Tom"),
              (std::vector<std::string>{"the", "beacon", "hand", "s", "tom"}));
    const struct {
        const char* answer;
        const char* word;  // as the grid holds it
        bool clash;
    } cases[] = {
        {"OFFHANDEDLY", "BEACONHAND", true},  // the hyphenated word's part
        {"OFFHANDEDLY", "HAND", true},
        {"SOFTHEARTED", "HEARTS", true},      // the word's stem held
        {"THINGAMAJIG", "THINGS", true},
        {"JABBERED", "JABBERWOCK", true},     // a name built on JABBER
        {"JABBERED", "JABBERWOCKS", true},    // JABBERWOCK'S
        {"COULDST", "COULDNT", true},         // COULDN'T: a contraction run on
        {"HEARTH", "HEART", true},            // held whole
        {"HEARTS", "HEART", true},            // one stem
        // Roots of three letters or fewer do not count.
        {"TOMAHAWK", "TOM", false},
        {"TOMAHAWK", "TOMS", false},
        {"SEASIDE", "SEA", false},
        {"ETHEREAL", "TOGETHER", false},      // TOG is no part of TOGETHER
        {"HEART", "HEARTH", false},           // HEARTH is a word of its own
        {"BEHEADED", "HEADSTRONG", true},     // a part of the quotation word, held
        {"ANOTHER", "NOTHING", false},        // NOTH, the stem, is no word
        {"EQUIPPING", "NAPPING", false},      // PING ends words
        {"HARMFULLY", "DREADFULLY", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(answerrules::clashesWithQuotationWord(lower(c.answer), words.rootsOf(c.answer), lower(c.word),
                                                        words.rootsOf(c.word, true),
                                                        [&](std::string_view w) { return words.partLevel(w); }),
                  c.clash)
            << c.answer << " " << c.word;
}

TEST(AnswerRules, TheBreakfastTableTest)
{
    const Glosses& g = debianGlosses();
    if (g.empty())
        GTEST_SKIP() << "wordnet-base is not installed";
    const struct {
        const char* word;
        bool fails;
    } cases[] = {
        {"nymphomania", true}, {"syphilophobia", true}, {"maidenheads", true}, {"lesbianism", true},
        {"effeminizing", true}, {"syphilis", true},     {"measles", true},     {"heroin", true},
        {"defecation", true},  {"shit", true},
        // Ordinary words with a sense in one of the classes stay.
        {"heart", false}, {"nurse", false}, {"medicine", false}, {"cold", false}, {"cancer", false},
        {"wine", false},  {"beer", false},  {"love", false},     {"grass", false}, {"drug", false},
        {"agony", false}, {"aids", false},  // a symptom is no disease; the plural of AID
        {"cigar", false}, {"butcher", false},  // tobacco is no drug; BUTCHER is no form of BUTCH
    };
    for (const auto& c : cases)
        EXPECT_EQ(answerrules::failsBreakfastTest(c.word, g.lemmasOf(c.word), g), c.fails) << c.word;
}

TEST(AnswerRules, AWordNoClueCanBeWrittenForIsNeverUsed)
{
    const WordList& words = debianWords();
    const Glosses& g = debianGlosses();
    if (words.empty() || g.empty())
        GTEST_SKIP() << "scowl or wordnet-base is not installed";
    const struct {
        const char* word;
        int level;
        bool definable;
    } cases[] = {
        {"eothen", 80, false},   {"youks", 80, false},    {"niffnaffing", 80, false}, {"esoteries", 80, false},
        {"olearia", 80, false},  // WordNet has only the genus Olearia
        {"rechated", 80, false}, {"sodgered", 80, false}, {"jerrymandered", 80, false}, {"epithalamion", 70, false},
        {"baases", 80, true},  // WordNet defines BAAS
        {"themselves", 10, true},  // common, though WordNet has no pronouns
        {"adeptly", 40, true},     {"abusiveness", 50, true}, {"acupuncturists", 50, true}, {"aftershave", 40, true},
        {"epithalamium", 70, true}, {"geese", 35, true},  {"olearia", 35, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(answerrules::definable(c.word, g.lemmasOf(c.word), c.level, g), c.definable) << c.word;
        if (!c.definable) {
            EXPECT_FALSE(words.levelOf(c.word)) << c.word << " is out of the list";
        }
    }
}

TEST(AnswerRules, TheRootIdsOfTwoCandidatesSayWhatTheTextsSay)
{
    const WordList& words = debianWords();
    if (words.empty() || debianGlosses().empty())
        GTEST_SKIP() << "scowl or wordnet-base is not installed";
    auto candidate = [&](const char* text) {
        const std::size_t i = *words.find(text);
        return filltree::makeCandidate(std::uint32_t(i), words.words()[i], words.extraRoots(words.words()[i]));
    };
    const struct {
        const char* a;
        const char* b;
        bool clash;
    } pairs[] = {
        {"HALFHEARTED", "HEAVYHEARTED", true}, {"LETTERHEADS", "NEWSLETTERS", true}, {"WENT", "GOES", true},
        {"DIALOG", "DIALOGUES", true},         {"HEART", "HEARTH", true},  // held whole
        {"GOVERNESS", "GOVERNMENT", false},    {"NURSE", "MEDICINE", false},
    };
    for (const auto& p : pairs) {
        const filltree::Candidate a = candidate(p.a), b = candidate(p.b);
        EXPECT_EQ(filltree::breakRulesTogether(a, b), p.clash) << p.a << " " << p.b;
        EXPECT_EQ(filltree::breakRulesTogether(b, a), p.clash) << p.b << " " << p.a;
    }
}
