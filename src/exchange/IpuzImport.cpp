/*
 * Turns the bytes or file of an ipuz acrostic into a PuzzleRecord with its title, author and
 * warnings, and proposes a file name for the result. A file passes a chain of cheap checks before
 * its bytes go through the same path as bytes handed over directly: size, wrapper, JSON, then
 * conversion. Conversion reads a Source, places its cells in the record, and then uses the
 * positions so found to write the solver's letters and the answers. A refusal raised deep in
 * reading or conversion travels as an ImportRefusal exception and becomes the error text of a
 * failed result.
 */
#include "IpuzImport.h"
#include "ExportFormats.h"
#include "ForeignText.h"
#include "GridPlacement.h"
#include "IpuzSource.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <vector>

namespace {

// Placement has to come first: entries, clue numbers and answers are all written through the
// positions it leaves in where and whereSecond. A refusal leaves by exception, so the half-filled
// result is simply dropped.
ImportResult convert(const QJsonObject& doc)
{
    ImportResult result;
    const Source src = readSource(doc);

    PuzzleRecord& rec = result.record;
    // Both run parallel to src.cells: where[at] is the record cell of source cell at, and
    // whereSecond[at] is the extra cell used when its letter is written as two.
    std::vector<CellPos> where(src.cells.size()), whereSecond(src.cells.size());
    const bool fits = src.width <= kMaxColumns && src.height <= kMaxRows;
    // The source layout can be kept when it is within the size limits and no solution letter needs
    // two cells; one letter more would shift everything after it.
    if (fits && !src.doubled) {
        placeAsItStands(src, rec, where);
    } else {
        placeAgain(src, rec, where, whereSecond);
        if (!fits)
            result.warnings << QStringLiteral("The grid of %1 by %2 cells is larger than a puzzle here (%3 by %4 at most): "
                                              "the quotation was laid out again, every answer keeping its letters.")
                                   .arg(src.width)
                                   .arg(src.height)
                                   .arg(kMaxColumns)
                                   .arg(kMaxRows);
    }
    if (src.doubled)
        result.warnings << QStringLiteral("Letters such as \u00C6 that are written as two letters here (AE) take two cells: "
                                          "the quotation was laid out again, every answer keeping its letters.");
    if (src.folded)
        result.warnings << QStringLiteral("Letters with accents or other marks were taken as the plain letters A to Z.");
    result.warnings << src.warnings;

    for (std::size_t at = 0; at < src.cells.size(); ++at) {
        const SourceCell& cell = src.cells[at];
        if (!cell.letterCell)
            continue;
        if (cell.entry)
            rec.setEntry(where[at].col, where[at].row, std::uint8_t(cell.entry));
        // The solver's second letter needs a second cell, which exists just where the solution's
        // own letter is doubled. Elsewhere it is left out.
        if (cell.second && cell.entrySecond)
            rec.setEntry(whereSecond[at].col, whereSecond[at].row, std::uint8_t(cell.entrySecond));
    }
    // The answer's cells are gathered in reading order, a doubled letter's second cell directly
    // after its first, so an answer of three source cells with one doubled letter gets four
    // positions.
    for (const SourceClue& clue : src.clues) {
        std::vector<CellPos> cells;
        for (const int at : clue.cells) {
            cells.push_back(where[std::size_t(at)]);
            if (src.cells[std::size_t(at)].second)
                cells.push_back(whereSecond[std::size_t(at)]);
        }
        // The reader has already limited the source cells, but doubling can push an answer past
        // the limit again: kMaxClues cells with one doubled letter make kMaxClues + 1.
        if (cells.size() > std::size_t(kMaxClues))
            refuseImport(QStringLiteral("The answer to %1 has %2 letters once every letter written as two here takes "
                                        "two cells; an answer here has at most %3.")
                             .arg(clue.name)
                             .arg(cells.size())
                             .arg(kMaxClues));
        for (std::size_t k = 0; k < cells.size(); ++k) {
            // A number packs the clue and the place in its answer: the second letter of clue 3 is
            // 3 + 100 * 2 = 203. The cell and the answer table get the same number, so each leads
            // to the other.
            const int n = clue.index + 100 * int(k + 1);
            rec.setUse(cells[k].col, cells[k].row, std::int16_t(n));
            rec.setAnswer(n, makeCellRef(cells[k].col, cells[k].row));
        }
        rec.setClueDefinition(clue.index, clue.definition);
    }

    // The acrostic the file spells out, against the answers' first letters.
    const QJsonValue acrostic = doc.value(kAcrosticKey);
    // Just the first letter of a doubled one is taken here, which agrees with the other side,
    // where an answer's first cell holds that letter alone. A mismatch is a warning and does not
    // stop the import.
    if (acrostic.isString()) {
        QString stated;
        for (const QChar ch : acrostic.toString())
            if (const char l = foldLetter(QString(ch)).letter)
                stated += QChar::fromLatin1(l);
        // Letters only on both sides: a first letter blanked while editing
        // is written as "?" and counts for neither.
        QString spelt;
        // First letters carry the numbers 101, 102 and so on. A column of 0 means that the clue
        // has no such cell, and must be ruled out before the solution is looked up.
        for (int i = 1; i <= clueCountOf(rec); ++i) {
            const CellPos p = AnswerCell(rec, 100 + i);
            if (p.col != 0 && rec.sol(p.col, p.row) >= 'A' && rec.sol(p.col, p.row) <= 'Z')
                spelt += QChar::fromLatin1(char(rec.sol(p.col, p.row)));
        }
        if (stated != spelt)
            result.warnings << QStringLiteral("The acrostic %1 does not match the answers' first letters %2; "
                                              "the puzzle was imported as it stands.")
                                   .arg(stated, spelt);
    }

    // Both are the format's markup, as the definitions are; the author goes
    // into the byline file, which holds what a definition holds.
    if (doc.value(QStringLiteral("title")).isString())
        result.title = textOfMarkup(doc.value(QStringLiteral("title")).toString()).simplified();
    if (doc.value(QStringLiteral("author")).isString())
        result.author = definitionText(doc.value(QStringLiteral("author")).toString()).text.simplified();
    result.ok = recordFitsGrid(rec);
    if (!result.ok)
        result.error = QStringLiteral("The puzzle does not fit the grid.");
    return result;
}

ImportResult tooLarge(qint64 size)
{
    ImportResult failed;
    failed.error =
        QStringLiteral("The file is %1 bytes long; an ipuz acrostic is at most %2 bytes.").arg(size).arg(kMaxIpuzBytes);
    return failed;
}

} // namespace

ImportResult importIpuz(const QByteArray& data)
{
    if (data.size() > kMaxIpuzBytes)
        return tooLarge(data.size());
    ImportResult failed;
    // The order matters: outer blanks and then the byte order mark have to go before the wrapper
    // can be recognised at the very start. For "ipuz({})", 8 bytes long, mid(5, 2) leaves "{}".
    QByteArray json = data.trimmed();
    if (json.startsWith("\xEF\xBB\xBF"))
        json = json.mid(3);
    // The format's own way to serve a puzzle: JSON wrapped in "ipuz(...)".
    if (json.startsWith("ipuz(") && json.endsWith(")"))
        json = json.mid(5, json.size() - 6);
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        failed.error = QStringLiteral("The file is not valid JSON: %1 at byte %2.")
                           .arg(parseError.errorString())
                           .arg(parseError.offset);
        return failed;
    }
    if (!doc.isObject()) {
        failed.error = QStringLiteral("This is not an ipuz file: it holds no JSON object.");
        return failed;
    }
    try {
        return convert(doc.object());
    } catch (const ImportRefusal& r) {
        failed.error = r.text;
        return failed;
    }
}

ImportResult importIpuzFile(const QString& path)
{
    ImportResult failed;
    const QFileInfo info(path);
    if (!info.exists()) {
        failed.error = QStringLiteral("The file %1 does not exist.").arg(path);
        return failed;
    }
    if (!info.isFile()) {
        failed.error = QStringLiteral("%1 is not a file.").arg(path);
        return failed;
    }
    if (info.size() > kMaxIpuzBytes)
        return tooLarge(info.size());
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        failed.error = QStringLiteral("The file %1 cannot be read: %2.").arg(path, f.errorString());
        return failed;
    }
    // Read no more than the limit allows, whatever the file grew to meanwhile.
    const QByteArray data = f.read(kMaxIpuzBytes + 1);
    // Reading one byte past the limit lets importIpuz notice a file that grew after the size
    // check. An empty result from read can mean an empty file or a failure, so the error state
    // decides.
    if (f.error() != QFileDevice::NoError) {
        failed.error = QStringLiteral("The file %1 cannot be read: %2.").arg(path, f.errorString());
        return failed;
    }
    return importIpuz(data);
}
QString proposedPuzzleName(const QString& title, const QString& ipuzPath)
{
    constexpr int kLongestName = 40;
    QString name;
    // A separator is remembered rather than written, and becomes one "_" when the next kept
    // character arrives. "The Cat - 2" gives "The_Cat_2", with no run of underscores and none at
    // the start; the apostrophe in "Don't" sets no gap, giving "Dont".
    bool gap = false;
    for (const char32_t u : title.toUcs4()) {
        const QString ch = QString::fromUcs4(&u, 1);
        const FoldedLetter f = foldLetter(ch);
        const bool digit = u >= '0' && u <= '9';
        if (!f.letter && !digit) {
            gap |= ch.trimmed().isEmpty() || u == '-' || u == '_';
            continue;
        }
        if (gap && !name.isEmpty())
            name += QLatin1Char('_');
        gap = false;
        if (digit) {
            name += ch;
            continue;
        }
        // The letter in the title's case, without its marks.
        QString plain(QChar::fromLatin1(f.letter));
        if (f.second)
            plain += QChar::fromLatin1(f.second);
        name += ch.toUpper() == ch ? plain : plain.toLower();
    }
    const QFileInfo source(ipuzPath);
    // A title with no usable letter or digit leaves the name empty. The base name drops the last
    // suffix alone, so "a.b.ipuz" gives "a.b"; the length limit below applies to this name too,
    // before the extension is added.
    if (name.isEmpty())
        name = source.completeBaseName();
    return source.absolutePath() + QLatin1Char('/') + name.left(kLongestName) + QStringLiteral(".PLX");
}
