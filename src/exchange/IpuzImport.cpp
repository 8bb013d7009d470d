/*
 * Turns the bytes of an ipuz acrostic, or a file holding them, into a puzzle record with title,
 * author and warnings. The file entry point checks path and size, then hands its bytes to the byte
 * entry point, which strips any wrapping, parses the JSON and passes the object on to be
 * converted. Conversion reads a checked Source, places the grid, and only then writes entries and
 * answers through the cell map that placement filled. An ImportRefusal thrown on the way is caught
 * at the byte entry point and comes back as error text.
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

ImportResult convert(const QJsonObject& doc)
{
    ImportResult result;
    const Source src = readSource(doc);

    PuzzleRecord& rec = result.record;
    // Indexed like src.cells. Clue cells are source indexes too, so the code below works the same
    // whether the grid was kept or laid out again.
    std::vector<CellPos> where(src.cells.size());
    const bool fits = src.width <= kMaxColumns && src.height <= kMaxRows;
    if (fits) {
        placeAsItStands(src, rec, where);
    } else {
        placeAgain(src, rec, where);
        result.warnings << QStringLiteral("The grid of %1 by %2 cells is larger than a puzzle here (%3 by %4 at most): "
                                          "the quotation was laid out again, every answer keeping its letters.")
                               .arg(src.width)
                               .arg(src.height)
                               .arg(kMaxColumns)
                               .arg(kMaxRows);
    }
    if (src.folded)
        result.warnings << QStringLiteral("Letters with accents or other marks were taken as the plain letters A to Z.");

    // Only letter cells have a place in the map, so the solver's letters of other cells are passed
    // over.
    for (std::size_t at = 0; at < src.cells.size(); ++at)
        if (src.cells[at].letterCell && src.cells[at].entry)
            rec.setEntry(where[at].col, where[at].row, std::uint8_t(src.cells[at].entry));
    for (const SourceClue& clue : src.clues) {
        for (std::size_t k = 0; k < clue.cells.size(); ++k) {
            const CellPos p = where[std::size_t(clue.cells[k])];
            // An answer letter's number is the clue index plus 100 times its place from 1: the
            // third letter of clue 2 is 2 + 300 = 302. It is written both ways, cell to number and
            // number to cell, and the two must agree.
            const int n = clue.index + 100 * int(k + 1);
            rec.setUse(p.col, p.row, std::int16_t(n));
            rec.setAnswer(n, makeCellRef(p.col, p.row));
        }
        rec.setClueDefinition(clue.index, clue.definition);
    }

    // The acrostic the file spells out, against the answers' first letters.
    const QJsonValue acrostic = doc.value(kAcrosticKey);
    if (acrostic.isString()) {
        QString stated;
        for (const QChar ch : acrostic.toString())
            if (const char l = foldLetter(QString(ch)).letter)
                stated += QChar::fromLatin1(l);
        // Letters only on both sides: a first letter blanked while editing
        // is written as "?" and counts for neither.
        QString spelt;
        for (int i = 1; i <= clueCountOf(rec); ++i) {
            // 100 + i is the first letter of answer i; column 0 means there is none.
            const CellPos p = AnswerCell(rec, 100 + i);
            if (p.col != 0 && rec.sol(p.col, p.row) >= 'A' && rec.sol(p.col, p.row) <= 'Z')
                spelt += QChar::fromLatin1(char(rec.sol(p.col, p.row)));
        }
        if (stated != spelt)
            result.warnings << QStringLiteral("The acrostic %1 does not match the answers' first letters %2; "
                                              "the puzzle was imported as it stands.")
                                   .arg(stated, spelt);
    }

    if (doc.value(QStringLiteral("title")).isString())
        result.title = doc.value(QStringLiteral("title")).toString();
    if (doc.value(QStringLiteral("author")).isString())
        result.author = doc.value(QStringLiteral("author")).toString();
    // Checked last, once grid, entries and answers are all in the record.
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
    QByteArray json = data.trimmed();
    // The mark goes before the wrapper test, which looks at the very first bytes.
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
    // A refusal drops whatever conversion had built so far; the caller gets a fresh result that
    // holds only the error.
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
    if (f.error() != QFileDevice::NoError) {
        failed.error = QStringLiteral("The file %1 cannot be read: %2.").arg(path, f.errorString());
        return failed;
    }
    // The read lets in one byte over the limit, so a file that grew arrives here too large and is
    // refused by size, not parsed as a cut-off piece.
    return importIpuz(data);
}
