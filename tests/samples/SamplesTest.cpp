// The sample puzzles a new user starts with: each must be a fair, complete,
// unsolved puzzle, and exactly what its source text makes.
#include "QuotationWords.h"
#include "SampleSource.h"
#include "TestEnv.h"
#include "puzzle/PuzzleBuilder.h"
#include "puzzle/Byline.h"
#include "puzzle/PuzzleFile.h"
#include "puzzle/SharedState.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>

namespace {

// Checks the sample puzzles in the resources folder against the text sources in its samples
// subfolder. The first test loads each puzzle into the shared record and walks it both ways, from
// clue to cell and from cell to clue, so that the two indexes must agree. The second rebuilds each
// record from its source and compares the bytes with the stored file, and the third looks up the
// bylines. One table of names and expected bylines drives all three.
const QString kResources = QStringLiteral(PLX_RESOURCES_DIR);

struct Sample {
    const char* name;
    const char* byline;
};

const Sample kSamples[] = {
    {"AMADEUS", "by William Shakespeare"},
    {"COMICAL", "by Oscar Wilde"},
    {"GO_FETCH", "by Mark Twain"},
    {"NO_MATCH", "an Palimphrase puzzle"},
    {"ORIGINS", "by Charles Darwin"},
};

SampleSource sourceOf(const char* name)
{
    QFile f(kResources + "/samples/" + name + ".txt");
    // EXPECT and not ASSERT, because ASSERT can only leave a function that returns void. After a
    // failed open the parser is handed an empty array.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return parseSampleSource(f.readAll());
}

// The answer of clue i, read the way every reader does: from the first letter
// to the first empty position.
QString answerOf(const PuzzleRecord& rec, int clue)
{
    QString s;
    for (int k = 1; k <= kMaxClues; ++k) {
        // A position packs the letter number in the hundreds and the clue in the last two digits:
        // letter 2 of clue 3 is 203. Column 0 marks an unused position and ends the answer.
        const CellPos p = AnswerCell(rec, clue + 100 * k);
        if (p.col == 0)
            break;
        s += QChar(rec.sol(p.col, p.row));
    }
    return s;
}

// Scowl's English and American word lists, up to its common-word sizes; empty
// when the lists are not installed.
QSet<QString> wordList()
{
    QSet<QString> words;
    const QDir dir(QStringLiteral("/usr/share/dict/scowl"));
    for (const char* lang : {"english", "american"})
        for (const char* size : {"10", "20", "35", "40", "50"}) {
            QFile f(dir.filePath(QStringLiteral("%1-words.%2").arg(lang, size)));
            // A list that cannot be opened is skipped, so a partial installation still yields a
            // set and the lookup stays switched on.
            if (!f.open(QIODevice::ReadOnly))
                continue;
            while (!f.atEnd())
                words.insert(QString::fromLatin1(f.readLine()).trimmed().toUpper());
        }
    return words;
}

class SamplesTest : public ProgramTest {};

TEST_F(SamplesTest, EverySampleIsACompleteUnsolvedPuzzleOfItsSource)
{
    const QSet<QString> words = wordList();
    if (words.isEmpty())
        std::fprintf(stderr, "scowl is not installed: the answers are not looked up\n");
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(sample.name);
        const SampleSource source = sourceOf(sample.name);
        ASSERT_EQ(source.file, QString(sample.name) + ".PLX");
        ReadPuzzleFile(kResources + "/" + source.file);
        const PuzzleRecord& rec = puzzle;

        // The grid the new-puzzle dialog makes of this quotation.
        const QByteArray kept = collectQuotation(source.quotation);
        const GridSize size = chooseGridSize(int(kept.size()));
        EXPECT_EQ(rec.columnCount, size.columns);
        EXPECT_EQ(rec.rowCount, size.rows);
        EXPECT_TRUE(rec.columnCount >= 10 && rec.columnCount <= 31 && rec.rowCount >= 8 && rec.rowCount <= 11);
        ASSERT_TRUE(recordFitsGrid(rec));
        QByteArray inGrid;
        for (int r = 1; r <= rec.rowCount; ++r)
            for (int c = 1; c <= rec.columnCount; ++c)
                inGrid += rec.sol(c, r) == kBlackCell ? ' ' : char(rec.sol(c, r));
        // Black cells were read as blanks, row by row, so those left over after the quotation's
        // end are trimmed before the comparison.
        EXPECT_EQ(inGrid.trimmed(), kept.trimmed());

        // Every letter cell in exactly one answer, and the answers as written.
        const int clues = clueCountOf(rec);
        ASSERT_EQ(clues, source.acrostic.size());
        QString acrostic;
        QSet<QString> seen;
        int answerLetters = 0;
        for (int i = 1; i <= clues; ++i) {
            const QString answer = answerOf(rec, i);
            EXPECT_EQ(answer, source.clues[size_t(i) - 1].answer);
            acrostic += answer.left(1);
            answerLetters += int(answer.size());
            EXPECT_FALSE(seen.contains(answer)) << answer.toStdString();
            seen.insert(answer);
            EXPECT_TRUE(words.isEmpty() || words.contains(answer)) << answer.toStdString() << " is in no word list";
            const QString definition = rec.clueDefinition(i);
            EXPECT_TRUE(!definition.isEmpty() && definition.size() <= kClueTextCapacity) << answer.toStdString();
            EXPECT_EQ(definition, source.clues[size_t(i) - 1].definition);
        }
        EXPECT_EQ(acrostic, source.acrostic);
        for (int i = clues + 1; i <= kMaxClues; ++i)
            EXPECT_EQ(rec.clueText[i - 1].length, 0);
        int letterCells = 0;
        for (int c = 1; c <= kMaxColumns; ++c)
            for (int r = 1; r <= kMaxRows; ++r) {
                EXPECT_EQ(rec.entry(c, r), 0) << "a letter is filled in at " << c << "," << r;
                // Entries are checked over the whole array, but solution and use only inside this
                // puzzle's grid.
                if (c > rec.columnCount || r > rec.rowCount)
                    continue;
                const int use = rec.use(c, r);
                if (rec.sol(c, r) == kBlackCell) {
                    EXPECT_EQ(use, 1);
                    continue;
                }
                ++letterCells;
                ASSERT_TRUE(use >= 101 && use <= 3131) << c << "," << r << " is in no answer";
                // The round trip: a cell whose use is 203 must be the cell that letter 2 of clue 3
                // points back to. Two cells claiming the same position would fail here, as the
                // position can name only one of them.
                EXPECT_EQ(rec.answer(use), makeCellRef(c, r));
                // answerOf stops at the first gap, so with letters at 1, 2 and 4 it returns two,
                // and the cell with letter 4 fails.
                EXPECT_LE(use / 100, answerOf(rec, use % 100).size()) << "behind a hole in an answer";
            }
        // With the round trip above, equal totals also rule out an answer letter that has no cell
        // of its own.
        EXPECT_EQ(letterCells, answerLetters);

        // As a careful constructor clicks them: no answer takes two letters
        // from one word of the quotation, but for one letter at most where the
        // quotation leaves no choice (NO_MATCH's does, whatever the draw).
        const QMap<int, int> wordOfRef = quotationWordOfCell(rec);
        int repeats = 0;
        for (int i = 1; i <= clues; ++i) {
            QSet<int> words;
            const QString answer = answerOf(rec, i);
            for (int k = 1; k <= answer.size(); ++k)
                words.insert(wordOfRef[rec.answer(i + 100 * k)]);
            // Five letters drawn from four different words add 5 - 4 = 1; the limit is for the
            // whole puzzle, not for each answer.
            repeats += int(answer.size() - words.size());
        }
        EXPECT_LE(repeats, 1);
    }
}

TEST_F(SamplesTest, TheCommittedFilesAreWhatTheirSourcesMake)
{
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(sample.name);
        const PuzzleRecord made = makeSample(sourceOf(sample.name));
        // The comparison is byte for byte, so a change to a source text or to makeSample that
        // alters the record needs the stored file made again.
        EXPECT_EQ(recordBytes(made), readBytes(kResources + "/" + sample.name + ".PLX"))
            << "make the sample again with plx_make_sample";
    }
}

TEST_F(SamplesTest, FourSamplesHaveABylineAndNoMatchShowsTheFallback)
{
    const QByteArray bylines = readBytes(kResources + "/palimpx.bys");
    EXPECT_FALSE(bylines.isEmpty());
    EXPECT_EQ(bylines.count("\r\n"), bylines.count('\n')) << "every line ends in CR LF";
    for (const Sample& sample : kSamples)
        EXPECT_EQ(LookUpByline(kResources + "/" + sample.name + ".PLX"), QString(sample.byline));
}

} // namespace
