/*
 * Checks how a choice of five print styles is packed into a decimal number and read back, how the
 * default title is made from a name, and what PrintStyles sends to a printer. The printing tests
 * run against a RecordingPrinter, which keeps documents, pages, texts and events to compare with
 * tables of expected rows. One goes through combinations of styles, the other makes a chosen
 * printer call fail and then prints again on the same printer.
 */
#include "PrintTestSupport.h"
#include "platform/FileError.h"
#include "print/PrintOptions.h"

namespace {

// Each style has one decimal digit, the first style the highest. The three middle digits count
// when they are not zero, the two end digits only when they are 1: 22222 gives just the middle
// three, and 9990, read as 09990, does too.
TEST(PrintOptionsTest, DecodingCountsEndDigitsOnlyAsOne)
{
    struct Row { int stored; PrintChoice choice; };
    const Row rows[] = {
        {10000, {true, false, false, false, false}},
        {22222, {false, true, true, true, false}},
        {11111, {true, true, true, true, true}},
        {10101, {true, false, true, false, true}},
        {1, {false, false, false, false, true}},
        {2, {false, false, false, false, false}},
        {20000, {false, false, false, false, false}},
        {9990, {false, true, true, true, false}},
        {0, {false, false, false, false, false}},
        {-10000, {false, false, false, false, false}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(decodePrintOptions(std::int16_t(r.stored)), r.choice) << r.stored;
}

// The digits are 10000, 1000, 100, 10 and 1, so the first, third and fifth boxes give 10101. No
// box at all gives 10000, the first style alone, and not 0.
TEST(PrintOptionsTest, EncodingSumsTheTickedBoxesAndFallsBackToManuscript)
{
    EXPECT_EQ(encodePrintOptions({true, false, true, false, true}), 10101);
    EXPECT_EQ(encodePrintOptions({false, true, true, true, true}), 1111);
    EXPECT_EQ(encodePrintOptions({}), 10000);
}

TEST(PrintOptionsTest, DefaultTitleDropsTheLastFourCharactersWherePlxStands)
{
    EXPECT_EQ(defaultPrintTitle("QUOTE1.PLX"), "QUOTE1");
    EXPECT_EQ(defaultPrintTitle("untitled.plx"), "untitled.plx");
    EXPECT_EQ(defaultPrintTitle("MY.PLX PUZZLE"), "MY.PLX PU");
    EXPECT_EQ(defaultPrintTitle("A title"), "A title");
}

class PrintStylesTest : public PrintTest {
protected:
    struct DocShape { Printer::Orientation o; int pages; };
    std::vector<DocShape> shapes() const
    {
        std::vector<DocShape> out;
        for (const PrintDoc& d : prn.docs)
            out.push_back({d.orientation, d.pages});
        return out;
    }
    // The page label of every landscape page, in order.
    QStringList pageLabels(int doc) const
    {
        // Documents and pages count from 1 here, while docs is indexed from 0. A page without a
        // label adds nothing, so the list then comes out shorter than the page count.
        QStringList out;
        for (int p = 1; p <= prn.docs[doc - 1].pages; ++p)
            for (const PrintCall& c : prn.texts(doc, p))
                if (c.text.startsWith("Page ")) {
                    out << c.text;
                    break;
                }
        return out;
    }
};

TEST_F(PrintStylesTest, StylesShareAtMostTwoDocumentsInTheirFixedOrder)
{
    using O = Printer::Orientation;
    // Landscape labels carry on from the three portrait pages, so they start at Page 4 when the
    // first style is chosen. The fifth style's two pages start again at Page 1.
    struct Row { PrintChoice choice; std::vector<std::pair<O, int>> docs; QStringList landscapeLabels; };
    const Row rows[] = {
        {{false, false, true, false, false}, {{O::Landscape, 1}}, {"Page 1"}},
        {{false, false, true, true, false}, {{O::Landscape, 2}}, {"Page 1", "Page 2"}},
        {{false, false, true, true, true}, {{O::Landscape, 4}}, {"Page 1", "Page 2", "Page 1", "Page 2"}},
        {{true, false, true, true, false}, {{O::Portrait, 3}, {O::Landscape, 3}}, {"Page 4", "Page 5", "Page 6"}},
        {{true, true, false, false, false}, {{O::Portrait, 3}, {O::Landscape, 2}}, {"Page 4", "Page 5"}},
        {{true, false, false, false, false}, {{O::Portrait, 3}, {O::Landscape, 1}}, {"Page 4"}},
        {{true, true, true, true, true}, {{O::Portrait, 3}, {O::Landscape, 6}},
         {"Page 4", "Page 5", "Page 6", "Page 7", "Page 1", "Page 2"}},
        {{}, {}, {}},
    };
    for (const Row& r : rows) {
        // The printer is shared by all rows, so the last row's records must go before the next is
        // counted.
        prn.docs.clear();
        prn.calls.clear();
        job = PrintJob();
        // The new job has lost the title given in SetUp.
        job.printTitle = "QUOTE31";
        PrintStyles(prn, job, r.choice);
        ASSERT_EQ(prn.docs.size(), r.docs.size()) << encodePrintOptions(r.choice);
        for (std::size_t i = 0; i < r.docs.size(); ++i) {
            EXPECT_EQ(prn.docs[i].orientation, r.docs[i].first);
            EXPECT_EQ(prn.docs[i].pages, r.docs[i].second);
            EXPECT_TRUE(prn.docs[i].ended);
        }
        // With no document, pageLabels(0) would read before the start of docs. Otherwise the
        // landscape document is the last one.
        if (!r.docs.empty()) {
            EXPECT_EQ(pageLabels(int(r.docs.size())), r.landscapeLabels) << encodePrintOptions(r.choice);
        }
        EXPECT_FALSE(prn.printing());
    }
}

TEST_F(PrintStylesTest, APrinterFailureAbandonsTheOpenDocumentAndTheNextJobStartsCleanly)
{
    using F = RecordingPrinter::Fail;
    const PrintChoice all{true, true, true, true, true};
    // The call numbered at, counted from 1, fails and leaves no event of its own. The portrait
    // document's three pages take two NewPage calls, so the fourth falls in the landscape
    // document. A failed Begin is followed by no abort, as no document is open.
    struct Row { F fail; int at; QString message; QStringList lastEvents; };
    const Row rows[] = {
        {F::Begin, 1, "The recorder cannot begin a document.", {"orientation portrait"}},
        {F::Begin, 2, "The recorder cannot begin a document.", {"end", "orientation landscape"}},
        {F::NewPage, 1, "The recorder cannot start a new page.", {"begin", "abort"}},
        {F::NewPage, 4, "The recorder cannot start a new page.", {"newPage", "abort"}},
        {F::End, 1, "The recorder cannot end the document.", {"newPage", "abort"}},
        {F::End, 2, "The recorder cannot end the document.", {"newPage", "abort"}},
    };
    for (const Row& r : rows) {
        RecordingPrinter failing(kPortraitWidth, kPortraitHeight, kDpi);
        failing.failOn = r.fail;
        failing.failAt = r.at;
        PrintJob first;
        try {
            PrintStyles(failing, first, all);
            ADD_FAILURE() << "no error";
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), r.message);
        }
        EXPECT_FALSE(failing.printing());
        // After a failure at the first Begin there is a single event; mid() then starts at -1 and
        // returns the whole list.
        EXPECT_EQ(failing.events.mid(failing.events.size() - 2), r.lastEvents) << failing.events.join(",").toStdString();
        // The next Print prints everything.
        failing.failOn = F::None;
        // Drops the documents of the failed job, so that only the second one's are counted.
        failing.docs.clear();
        PrintJob second;
        PrintStyles(failing, second, all);
        ASSERT_EQ(failing.docs.size(), 2u);
        EXPECT_EQ(failing.docs[1].pages, 6);
    }
}

} // namespace
