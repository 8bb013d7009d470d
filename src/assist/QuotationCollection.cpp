/*
 * Turns bar-separated text into quotation records and gathers a complaint for each line it has to
 * reject, so one bad line never costs the rest of a file. readCollection calls readQuotationFile
 * for each path it is given, which checks and decodes the file and hands its text to
 * parseQuotations. Quotations and faults travel back together in one list, and nothing is kept
 * between calls.
 */
#include "QuotationCollection.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A collection is a few hundred lines; anything far larger is not one.
constexpr qint64 kMostBytes = 16 * 1024 * 1024;

} // namespace

QuotationList parseQuotations(const QString& text, bool own)
{
    QuotationList list;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Blank and note lines count too, so the number matches what an editor shows.
        const QString where = QStringLiteral("line %1: ").arg(i + 1);
        // The quotation is the last field: a bar in it would be a fifth.
        const QStringList fields = line.split(QLatin1Char('|'));
        // Empty fields are kept by the split: "A||1900|T" still has four and passes with no work.
        if (fields.size() != 4) {
            list.faults << where + QStringLiteral("%1 fields, 4 expected").arg(fields.size());
            continue;
        }
        Quotation q;
        q.author = fields[0].trimmed();
        q.work = fields[1].trimmed();
        bool number = false;
        q.year = fields[2].trimmed().toInt(&number);
        q.text = fields[3].trimmed();
        q.own = own;
        // The flag tells a real year 0 from the 0 that toInt returns on failure. Only the first
        // problem of a line is reported.
        if (!number)
            list.faults << where + QStringLiteral("the year \"%1\" is not a whole number").arg(fields[2].trimmed());
        else if (q.author.isEmpty())
            list.faults << where + QStringLiteral("no author");
        else if (q.text.isEmpty())
            list.faults << where + QStringLiteral("no quotation");
        else
            list.quotations.push_back(std::move(q));
    }
    return list;
}

QuotationList readQuotationFile(const QString& path, bool own)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    QFile f(path);
    // The size is tested before opening, so an oversized file is never read into memory.
    if (!info.isFile() || info.size() > kMostBytes || !f.open(QIODevice::ReadOnly)) {
        QuotationList list;
        // A reason is added only when opening was what failed; otherwise errorString has nothing
        // to tell.
        list.faults << QStringLiteral("cannot be read%1")
                           .arg(info.isFile() && info.size() <= kMostBytes ? QStringLiteral(": ") + f.errorString()
                                                                           : QString());
        return list;
    }
    QString text = QString::fromUtf8(f.readAll());
    text.remove(QLatin1Char('\r'));
    return parseQuotations(text, own);
}

QString ownQuotationsPath(const QString& settingsPath)
{
    // "cfg/a.ini" has its slash at 3, so left(4) keeps "cfg/"; with no slash, -1 + 1 keeps nothing
    // and the bare name remains.
    return settingsPath.left(settingsPath.lastIndexOf(QLatin1Char('/')) + 1) + QStringLiteral("PLXQUOTE.TXT");
}

QuotationList readCollection(const QString& programPath, const QString& ownPath)
{
    QuotationList all;
    for (const auto& [path, own] : {std::pair{programPath, false}, std::pair{ownPath, true}}) {
        if (path.isEmpty())
            continue;
        QuotationList one = readQuotationFile(path, own);
        for (Quotation& q : one.quotations)
            all.quotations.push_back(std::move(q));
        for (const QString& fault : one.faults)
            all.faults << QFileInfo(path).fileName() + QStringLiteral(", ") + fault;
    }
    return all;
}
