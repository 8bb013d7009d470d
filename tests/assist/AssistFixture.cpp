/*
 * Makes the records and word lists the assistant tests start from, and turns answers into text
 * they can compare. gridRecord() sets the cells directly, while builtRecord() goes through
 * buildPuzzle() with a fixed seed, so its draws repeat from run to run.
 */
#include "AssistFixture.h"
#include "puzzle/Answers.h"
#include "assist/AssistData.h"
#include "puzzle/PuzzleBuilder.h"

PuzzleRecord gridRecord(const QStringList& rows, const std::vector<CellPos>& firstLetters)
{
    PuzzleRecord rec;
    rec.clear();
    rec.columnCount = 10;
    rec.rowCount = std::int16_t(std::max<qsizetype>(1, rows.size()));
    for (int r = 1; r <= rec.rowCount; ++r)
        for (int c = 1; c <= rec.columnCount; ++c) {
            const QString row = r <= rows.size() ? rows[r - 1] : QString();
            // Short rows are filled up with black cells to ten columns, and anything beyond the
            // tenth character is dropped.
            const QChar ch = c <= row.size() ? row[c - 1] : QChar(' ');
            if (ch == ' ') {
                rec.setSol(c, r, kBlackCell);
                rec.setUse(c, r, 1);
            } else {
                rec.setSol(c, r, std::uint8_t(ch.toLatin1()));
            }
        }
    for (std::size_t i = 0; i < firstLetters.size(); ++i) {
        const int clue = int(i) + 1;
        // Cell and answer point at each other and must agree. The code is 100 times the letter's
        // position plus the clue: clue 2 gets 102 here, and its second letter would be 202.
        rec.setUse(firstLetters[i].col, firstLetters[i].row, std::int16_t(100 + clue));
        rec.setAnswer(100 + clue, makeCellRef(firstLetters[i].col, firstLetters[i].row));
    }
    return rec;
}

PuzzleRecord builtRecord(const QString& quotation, const QString& acrostic)
{
    PuzzleRecord rec;
    rec.clear();
    SeededRandom random(7);
    buildPuzzle(rec, {quotation}, acrostic, random);
    return rec;
}

WordList smallList(const std::vector<std::string>& words)
{
    std::vector<std::pair<std::string, int>> list;
    for (const std::string& w : words) {
        const std::size_t colon = w.find(':');
        // "cat:35" gives cat at level 35; a colon with no number after it makes std::stoi throw.
        list.push_back(colon == std::string::npos ? std::pair(w, 10)
                                                  : std::pair(w.substr(0, colon), std::stoi(w.substr(colon + 1))));
    }
    return WordList::fromWords(list);
}

QStringList answers(const PuzzleRecord& rec)
{
    QStringList out;
    for (int clue : cluesWithFirstLetter(rec))
        out << ClueLabel(clue) + '=' + QString::fromLatin1(answerText(rec, clue).c_str());
    return out;
}

const WordList& debianWords()
{
    // With what WordNet knows of the words, as the assistant reads them.
    static const AssistData data = readAssistData(WordList::defaultFolder(), Glosses::defaultFolder());
    // The reference points into a static, so it stays valid between tests.
    return data.words;
}
