/*
 * Turns the text of a sample source into a finished puzzle record. Parsing only splits the lines
 * into fields; checkSample then gathers the problems, and makeSample refuses a source that has
 * one. The builder lays out the quotation and the first letters, after which the other answer
 * letters are spread over the free cells. That step relies on the letter balance already checked.
 * One engine, seeded from the source, serves both builder and spreading, so adding or reordering
 * draws changes the puzzle a seed gives.
 */
#include "SampleSource.h"
#include "puzzle/PuzzleBuilder.h"

#include <QSet>
#include <algorithm>
#include <array>
#include <random>

namespace {

// Index 0 counts A and 25 counts Z; other characters are passed over.
std::array<int, 26> countLetters(const QByteArray& letters)
{
    std::array<int, 26> n{};
    for (const char c : letters)
        if (c >= 'A' && c <= 'Z')
            ++n[c - 'A'];
    return n;
}

// An empty string fails too. Later code uses letter - 'A' as an index, so it depends on this
// check.
bool isCapitals(const QString& s)
{
    for (const QChar c : s)
        if (c < 'A' || c > 'Z')
            return false;
    return !s.isEmpty();
}

// Which quotation word each letter cell lies in, in reading order; black
// cells separate the words.
std::array<std::array<int, kMaxRows + 1>, kMaxColumns + 1> wordNumbers(const PuzzleRecord& rec)
{
    // Indexed by column, then row, both from 1, hence the extra element each way. Black cells keep
    // 0.
    std::array<std::array<int, kMaxRows + 1>, kMaxColumns + 1> word{};
    int number = 0;
    bool inWord = false;
    for (int r = 1; r <= rec.rowCount; ++r)
        for (int c = 1; c <= rec.columnCount; ++c) {
            const bool letter = rec.sol(c, r) != kBlackCell;
            if (letter && !inWord)
                ++number;
            // Not reset at the end of a row, so a word running from the last cell of one row into
            // the first of the next keeps its number.
            inWord = letter;
            word[c][r] = letter ? number : 0;
        }
    return word;
}

// Answer letter k of a clue, on its cell.
struct Slot {
    // Both count from 1. The builder has placed letter 1, so slots start at k = 2.
    int clue, k;
    CellPos cell;
};

// Click the rest of each answer onto free cells holding its letters. Any
// free cell will do, since the quotation has exactly the letters the
// answers need; a careful constructor takes no two letters of an answer
// from one word, so a random placement is improved by swapping cells of
// the same letter between answers, and of a few draws the one with the
// fewest repeats wins.
std::vector<Slot> spreadAnswerLetters(const PuzzleRecord& built, const SampleSource& source, std::mt19937& engine)
{
    const auto word = wordNumbers(built);
    // One list per letter, A first. A black cell has no place here, so the index relies on its use
    // being nonzero.
    std::vector<std::vector<CellPos>> freeCells(26);
    for (int r = 1; r <= built.rowCount; ++r)
        for (int c = 1; c <= built.columnCount; ++c)
            if (built.use(c, r) == 0)
                freeCells[built.sol(c, r) - 'A'].push_back({c, r});
    // Letters of the answer less the different words they come from. An answer with cells in words
    // 3, 3, 7, 8 and 8 has 5 letters from 3 words, so 2 repeats; 0 is ideal. The first letter
    // isn't in placed, so its word is put in separately and the + 1 counts it.
    const auto repeatsOf = [&](const std::vector<Slot>& placed, int clue) {
        QSet<int> words;
        int letters = 0;
        words.insert(word[AnswerCell(built, 100 + clue).col][AnswerCell(built, 100 + clue).row]);
        for (const Slot& sl : placed)
            if (sl.clue == clue) {
                words.insert(word[sl.cell.col][sl.cell.row]);
                ++letters;
            }
        return letters + 1 - int(words.size());
    };
    const auto totalRepeats = [&](const std::vector<Slot>& placed) {
        int n = 0;
        for (size_t i = 1; i <= source.clues.size(); ++i)
            n += repeatsOf(placed, int(i));
        return n;
    };
    std::vector<Slot> best;
    // -1 means no draw has been made yet, so the first one is taken whatever it scores.
    int bestRepeats = -1;
    // Stops early once a draw has no repeats, as nothing can beat that.
    for (int draw = 0; draw < 10 && bestRepeats != 0; ++draw) {
        std::vector<Slot> placed;
        std::vector<std::vector<CellPos>> pool = freeCells;
        for (auto& cells : pool)
            std::shuffle(cells.begin(), cells.end(), engine);
        for (size_t i = 1; i <= source.clues.size(); ++i) {
            const QString& answer = source.clues[i - 1].answer;
            for (qsizetype k = 2; k <= answer.size(); ++k) {
                // The list can't run out: the quotation and the answers have equal counts of each
                // letter, and the first letters are gone from both sides.
                auto& cells = pool[answer[k - 1].unicode() - 'A'];
                placed.push_back({int(i), int(k), cells.back()});
                cells.pop_back();
            }
        }
        // Swaps that lower the repeats are kept, even ones sometimes, worse
        // ones rarely, so that the search walks out of dead ends.
        std::vector<std::pair<size_t, size_t>> pairs;
        // Pairs hold positions in placed, not cells. A swap exchanges equal letters, so each
        // position keeps its letter and the list stays valid for the whole walk. Two slots of one
        // answer are left out because swapping them wouldn't change its words.
        for (size_t a = 0; a < placed.size(); ++a)
            for (size_t b = a + 1; b < placed.size(); ++b)
                if (placed[a].clue != placed[b].clue
                    && built.sol(placed[a].cell.col, placed[a].cell.row)
                           == built.sol(placed[b].cell.col, placed[b].cell.row))
                    pairs.push_back({a, b});
        std::uniform_real_distribution<double> chance(0.0, 1.0);
        std::vector<Slot> walk = placed;
        int walkRepeats = totalRepeats(walk), placedRepeats = walkRepeats;
        // The test for no pairs also protects the draw below, where size() - 1 would wrap round to
        // a huge number.
        for (int step = 0; step < 20000 && placedRepeats > 0 && !pairs.empty(); ++step) {
            const auto [a, b] = pairs[std::uniform_int_distribution<size_t>(0, pairs.size() - 1)(engine)];
            // A swap touches only these two answers, so their change is the change in the total
            // and the others needn't be counted again.
            const int before = repeatsOf(walk, walk[a].clue) + repeatsOf(walk, walk[b].clue);
            std::swap(walk[a].cell, walk[b].cell);
            const int delta = repeatsOf(walk, walk[a].clue) + repeatsOf(walk, walk[b].clue) - before;
            if (delta < 0 || (delta == 0 && chance(engine) < 0.5) || chance(engine) < 0.01) {
                walkRepeats += delta;
                // walk may get worse again, so placed keeps the best arrangement it has passed
                // through.
                if (walkRepeats < placedRepeats) {
                    placed = walk;
                    placedRepeats = walkRepeats;
                }
            } else {
                // Swapping the same two cells again undoes the rejected step.
                std::swap(walk[a].cell, walk[b].cell);
            }
        }
        const int repeats = totalRepeats(placed);
        if (bestRepeats < 0 || repeats < bestRepeats) {
            best = placed;
            bestRepeats = repeats;
        }
    }

    return best;
}

} // namespace

// A repeated file, seed or acrostic line replaces the earlier one, while quotation and clue lines
// add up in order. Nothing is checked here beyond the form of a line.
SampleSource parseSampleSource(const QByteArray& text)
{
    SampleSource s;
    int lineNo = 0;
    for (QByteArray raw : text.split('\n')) {
        ++lineNo;
        if (raw.endsWith('\r'))
            raw.chop(1);
        const QString line = QString::fromUtf8(raw);
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        const qsizetype space = line.indexOf(' ');
        const QString key = line.left(space < 0 ? line.size() : space);
        const QString value = space < 0 ? QString() : line.mid(space + 1).trimmed();
        // Throws, so the code after a call to it is not reached.
        const auto fail = [&](const char* what) {
            throw SampleError(QStringLiteral("line %1: %2").arg(lineNo).arg(what).toStdString());
        };
        if (key == "file") {
            s.file = value;
        } else if (key == "seed") {
            bool ok = false;
            // An empty, negative or too large value clears ok as well.
            s.seed = value.toUInt(&ok);
            if (!ok)
                fail("the seed is not a number");
        } else if (key == "quotation") {
            s.quotation << value;
        } else if (key == "acrostic") {
            s.acrostic = value;
        } else if (key == "clue") {
            // The first space ends the answer: "CAT Feline pet" gives CAT and "Feline pet".
            const qsizetype gap = value.indexOf(' ');
            if (gap < 0)
                fail("a clue needs an answer and a definition");
            s.clues.push_back({value.left(gap), value.mid(gap + 1).trimmed()});
        } else {
            fail("unknown key");
        }
    }
    // A typed quotation runs on from line to line with nothing between, so
    // each line but the last ends with the space between its words.
    for (qsizetype i = 0; i + 1 < s.quotation.size(); ++i)
        s.quotation[i] += ' ';
    return s;
}

// A letter shows up in left or over, never both, repeated by the difference: 3 E's in the
// quotation against 5 in the answers put "EE" in over.
LetterBalance letterBalance(const SampleSource& source)
{
    const auto have = countLetters(collectQuotation(source.quotation));
    QByteArray answers;
    for (const SampleClue& clue : source.clues)
        answers += clue.answer.toLatin1();
    const auto used = countLetters(answers);
    LetterBalance b;
    for (int i = 0; i < 26; ++i) {
        b.left += QString(qMax(0, have[i] - used[i]), QChar('A' + i));
        b.over += QString(qMax(0, used[i] - have[i]), QChar('A' + i));
    }
    return b;
}

// Goes on after a problem so that one run reports them together; an empty list means the source
// can be built.
QStringList checkSample(const SampleSource& source)
{
    QStringList problems;
    if (source.file.isEmpty() || !source.file.endsWith(".PLX"))
        problems << QStringLiteral("the file name must end in .PLX");
    const QString& acrostic = source.acrostic;
    if (!isCapitals(acrostic) || acrostic.size() > kMaxClues)
        problems << QStringLiteral("the acrostic must be 1 to 31 capitals, no gaps");
    if (int(source.clues.size()) != acrostic.size())
        problems << QStringLiteral("%1 clues for an acrostic of %2 letters").arg(source.clues.size()).arg(acrostic.size());
    QSet<QString> seen;
    for (size_t i = 0; i < source.clues.size(); ++i) {
        const SampleClue& clue = source.clues[i];
        if (!isCapitals(clue.answer) || clue.answer.size() > kMaxClues)
            problems << QStringLiteral("%1: an answer is 1 to 31 capitals").arg(clue.answer);
        // There may be more clues than acrostic letters, already reported above, so the index is
        // tested first.
        if (qsizetype(i) < acrostic.size() && !clue.answer.startsWith(acrostic[i]))
            problems << QStringLiteral("%1 does not begin with %2").arg(clue.answer, acrostic[i]);
        if (seen.contains(clue.answer))
            problems << QStringLiteral("%1 is in the puzzle twice").arg(clue.answer);
        seen.insert(clue.answer);
        if (clue.definition.isEmpty() || clue.definition.size() > kClueTextCapacity)
            problems << QStringLiteral("%1: a definition has 1 to 60 characters").arg(clue.answer);
        for (const QChar c : clue.definition)
            if (c.unicode() > 0xFF)
                problems << QStringLiteral("%1: the definition goes beyond Latin-1").arg(clue.answer);
    }
    const LetterBalance b = letterBalance(source);
    if (!b.left.isEmpty())
        problems << QStringLiteral("letters left: %1").arg(b.left);
    if (!b.over.isEmpty())
        problems << QStringLiteral("letters over: %1").arg(b.over);
    return problems;
}

PuzzleRecord makeSample(const SampleSource& source)
{
    const QStringList problems = checkSample(source);
    if (!problems.isEmpty())
        throw SampleError(problems.join("; ").toStdString());

    alignas(2) PuzzleRecord built;
    // The builder seeds from the clock; a sample seeds from its source instead.
    SeededRandom random(source.seed);
    if (buildPuzzle(built, source.quotation, source.acrostic, random) != BuildOutcome::Built)
        throw SampleError("the quotation does not build");
    for (size_t i = 1; i <= source.clues.size(); ++i) {
        // Code 100 + i stands for letter 1 of clue i. The spreading counts these cells as holding
        // the right letters.
        const CellPos p = AnswerCell(built, 100 + int(i));
        if (built.sol(p.col, p.row) != source.acrostic[qsizetype(i) - 1].unicode())
            throw SampleError("a first letter landed on another letter");
    }

    // The rest of each answer, clicked onto the grid as in the acrostic strip.
    PuzzleRecord rec = built;
    for (const Slot& sl : spreadAnswerLetters(built, source, random.engine())) {
        // The clue number plus 100 times the letter number: letter 2 of clue 3 is 203. With at
        // most 31 of each the largest is 3131, which fits the 16-bit use.
        const int n = sl.clue + 100 * sl.k;
        // The link is stored both ways, cell to answer letter and answer letter to cell, and the
        // two must agree.
        rec.setUse(sl.cell.col, sl.cell.row, std::int16_t(n));
        rec.setAnswer(n, makeCellRef(sl.cell.col, sl.cell.row));
    }
    for (size_t i = 1; i <= source.clues.size(); ++i)
        rec.setClueDefinition(int(i), source.clues[i - 1].definition);
    for (int c = 1; c <= rec.columnCount; ++c)
        for (int r = 1; r <= rec.rowCount; ++r) {
            rec.setEntry(c, r, 0);
            // By now each cell must have a nonzero use, black ones included.
            if (rec.use(c, r) == 0)
                throw SampleError("a letter cell is in no answer");
        }
    return rec;
}
