/*
 * Checks the ipuz export by sending records through exportIpuz and importIpuz and comparing both
 * ends, and by reading the exported JSON directly. The round trips take the sample files, variants
 * of them and a full puzzle, and expect neither errors nor warnings. The JSON test pins down what
 * other programs read: kinds, cell numbers, marks and clue cells. The last test is about
 * definitions whose text could be mistaken for markup.
 */
#include "FullPuzzle.h"
#include "TestEnv.h"
#include "exchange/ExportFormats.h"
#include "exchange/IpuzImport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstring>

namespace {

PuzzleRecord readSample(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    PuzzleRecord rec{};
    const QByteArray bytes = f.read(sizeof rec);
    // The record starts zeroed and the copy is limited to the bytes read, so a short file leaves
    // the rest zero instead of reading past the buffer.
    std::memcpy(&rec, bytes.constData(), std::min<std::size_t>(sizeof rec, std::size_t(bytes.size())));
    return rec;
}

// Equal as a puzzle: the grid, the answers, the definitions, the solver's letters.
void expectSamePuzzle(const PuzzleRecord& a, const PuzzleRecord& b)
{
    EXPECT_EQ(a.columnCount, b.columnCount);
    EXPECT_EQ(a.rowCount, b.rowCount);
    EXPECT_EQ(0, std::memcmp(a.solution, b.solution, sizeof a.solution));
    EXPECT_EQ(0, std::memcmp(a.entries, b.entries, sizeof a.entries));
    EXPECT_EQ(0, std::memcmp(a.cellUse, b.cellUse, sizeof a.cellUse));
    EXPECT_EQ(0, std::memcmp(a.answerMap, b.answerMap, sizeof a.answerMap));
    // Definitions are compared as decoded text here; their raw bytes are compared in the
    // definitions test below. Clues count from 1.
    for (int i = 1; i <= kMaxClues; ++i)
        EXPECT_EQ(a.clueDefinition(i), b.clueDefinition(i)) << "clue " << i;
}

TEST(IpuzRoundTrip, EverySamplePuzzleAndAFullOneComeBackEqual)
{
    std::vector<std::pair<QString, PuzzleRecord>> puzzles;
    const QDir resources(QStringLiteral(PLX_RESOURCES_DIR));
    for (const QString& name : resources.entryList({QStringLiteral("*.PLX")}, QDir::Files, QDir::Name)) {
        PuzzleRecord rec = readSample(resources.filePath(name));
        // The list gets a copy, so the changes to rec below add up: the third variant has both the
        // Q entries and the blanked letter.
        puzzles.push_back({name, rec});
        // The same with a solver half way through.
        for (int c = 1; c <= rec.columnCount; c += 2)
            for (int r = 1; r <= rec.rowCount; ++r)
                if (rec.use(c, r) != 1)
                    rec.setEntry(c, r, 'Q');
        puzzles.push_back({name + " being solved", rec});
        // And with clue A's first letter blanked while editing the grid.
        const CellPos first = AnswerCell(rec, 101);
        // Only the solution letter goes. The cell still belongs to clue A, and the import has to
        // bring back that link without a letter to go by.
        rec.setSol(first.col, first.row, 0);
        puzzles.push_back({name + " with a blanked letter", rec});
    }
    // Each sample file gives three entries, so this asks for at least five files. Without it an
    // empty folder would let the loop below pass with hardly anything tested.
    ASSERT_GE(puzzles.size(), 15u);
    puzzles.push_back({QStringLiteral("31 clues"), fullPuzzle()});
    for (const auto& [name, original] : puzzles) {
        SCOPED_TRACE(name.toStdString());
        const ImportResult back = importIpuz(exportIpuz(original, {QStringLiteral("T"), QStringLiteral("A")}));
        ASSERT_TRUE(back.ok) << back.error.toStdString();
        EXPECT_TRUE(back.warnings.isEmpty()) << back.warnings.join('\n').toStdString();
        expectSamePuzzle(original, back.record);
        EXPECT_EQ(back.title, QStringLiteral("T"));
        EXPECT_EQ(back.author, QStringLiteral("A"));
    }
}

TEST(IpuzExport, WritesTheAcrosticAsTheSolversReadIt)
{
    const PuzzleRecord rec = readSample(QStringLiteral(PLX_RESOURCES_DIR "/AMADEUS.PLX"));
    const QJsonObject doc =
        QJsonDocument::fromJson(exportIpuz(rec, {QStringLiteral("AMADEUS"), QStringLiteral("William Shakespeare")}))
            .object();
    EXPECT_EQ(doc["version"].toString(), "http://ipuz.org/v2");
    // The least specific kind first: a reader that knows only crosswords shows one.
    EXPECT_EQ(doc["kind"].toArray(), QJsonArray({"http://ipuz.org/crossword#1", "http://ipuz.org/acrostic#1"}));
    EXPECT_EQ(doc["title"].toString(), "AMADEUS");
    EXPECT_EQ(doc["author"].toString(), "William Shakespeare");
    EXPECT_EQ(doc["dimensions"].toObject()["width"].toInt(), rec.columnCount);
    EXPECT_EQ(doc["dimensions"].toObject()["height"].toInt(), rec.rowCount);
    EXPECT_TRUE(doc[kQuotationKey].toString().startsWith("IF MUSIC BE THE FOOD OF LOVE PLAY ON"));
    EXPECT_EQ(doc[kAcrosticKey].toString(), "SHAKESPEARENIGHT");

    // Cells row by row: blocks "#", letter cells numbered in reading order
    // with their clue's letter; the solution and the saved letters alike.
    const QJsonArray rows = doc["puzzle"].toArray(), solution = doc["solution"].toArray();
    int number = 0;
    for (int r = 1; r <= rec.rowCount; ++r)
        for (int c = 1; c <= rec.columnCount; ++c) {
            // JSON arrays count from 0 and the grid from 1: column 3 of row 2 is rows[1][2].
            const QJsonValue cell = rows[r - 1].toArray()[c - 1];
            const QJsonValue sol = solution[r - 1].toArray()[c - 1];
            if (rec.use(c, r) == 1) {
                EXPECT_EQ(cell.toString(), "#");
                EXPECT_EQ(sol.toString(), "#");
                continue;
            }
            // Blocks have left the loop by now, so number counts letter cells only and runs on
            // from row to row.
            EXPECT_EQ(cell.toObject()["cell"].toInt(), ++number);
            EXPECT_EQ(sol.toString(), QString(QChar(rec.sol(c, r))));
            // The remainder drops the position and keeps the clue: 203 is letter 2 of clue 3.
            const int clue = rec.use(c, r) % 100;
            EXPECT_EQ(cell.toObject()["style"].toObject()["mark"].toObject()["TR"].toString(), ClueLabel(clue));
        }

    // Clue A: its label, definition and cells counted from 0; its number is
    // the grid number of its first cell, as a crossword's clue has it.
    const QJsonObject a = doc["clues"].toObject()["Clues"].toArray().first().toObject();
    EXPECT_EQ(a["label"].toString(), "A");
    EXPECT_EQ(a["clue"].toString(), rec.clueDefinition(1));
    const QJsonArray first = a["cells"].toArray().first().toArray();
    // A clue's cell is written as column, then row, both from 0, so [4, 0] stands for column 5 of
    // row 1.
    EXPECT_EQ(CellPos({first[0].toInt() + 1, first[1].toInt() + 1}), AnswerCell(rec, 101));
    // The puzzle array is indexed the other way round, row first and then column.
    const QJsonValue firstCell = rows[first[1].toInt()].toArray()[first[0].toInt()];
    EXPECT_EQ(a["number"].toInt(), firstCell.toObject()["cell"].toInt());
    // Clue A does not begin in the first letter cell of this quotation. A number that merely
    // counted the clues would be 1 and fail here.
    EXPECT_NE(a["number"].toInt(), 1);
}

// Definitions that look like markup, and every kind of character a
// definition holds, come back byte for byte; the format's clue text is HTML,
// so they are written with entities.
TEST(IpuzRoundTrip, EveryDefinitionComesBackByteForByte)
{
    // Some of these already look escaped. For "&lt;b&gt;" to survive, its ampersands must be
    // escaped on export and decoded exactly once on import; a second decoding would turn it into
    // "<b>".
    const QString definitions[] = {
        QStringLiteral("<grin> & bear it"),
        QStringLiteral("<i>Hamlet</i> author"),
        QStringLiteral("&lt;b&gt;"),
        QStringLiteral("&amp;amp; &#38; &#x26; &nbsp; &bogus;"),
        QStringLiteral("x > y < z, <br> and <br/>"),
        QStringLiteral("\u2018Tis \u201Cso\u201D \u2014 then \u2013 now\u2026"),
        QStringLiteral("Caf\u00E9\u00A0\u00C6sop \u00D8re \u20AC5 \u2122 \u0160 \u0178"),
        QStringLiteral("  two  spaces, ends with one "),
        QStringLiteral("\"quoted\" 'single' \\backslash"),
    };
    PuzzleRecord rec = fullPuzzle();
    int clue = 0;
    for (const QString& d : definitions)
        rec.setClueDefinition(++clue, d);
    const QByteArray exported = exportIpuz(rec, {QStringLiteral("Tom & Jerry <2>"), QStringLiteral("A. N. Other")});
    // A round trip alone would also pass if both sides left out the escaping, so the written form
    // is checked too.
    EXPECT_TRUE(exported.contains("&lt;grin&gt; &amp; bear it"));
    const ImportResult back = importIpuz(exported);
    ASSERT_TRUE(back.ok) << back.error.toStdString();
    EXPECT_TRUE(back.warnings.isEmpty()) << back.warnings.join('\n').toStdString();
    for (int i = 1; i <= clue; ++i) {
        SCOPED_TRACE(definitions[i - 1].toStdString());
        EXPECT_EQ(back.record.clueDefinition(i), definitions[i - 1]);
        // Equal strings could still be stored differently, so the whole clueText slot is compared
        // as well.
        EXPECT_EQ(0, std::memcmp(&back.record.clueText[i - 1], &rec.clueText[i - 1], sizeof rec.clueText[i - 1]));
    }
    EXPECT_EQ(back.title, "Tom & Jerry <2>");
}

} // namespace
