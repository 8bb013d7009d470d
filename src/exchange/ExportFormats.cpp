/*
 * Picks the export format from a file name and hands the record to the matching writer.
 */
#include "ExportFormats.h"

#include <QFileInfo>

std::optional<ExportKind> exportKindFor(const QString& path)
{
    // Only the part after the last dot counts, in either case: "a.ipuz.TXT" is Text.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("ipuz"))
        return ExportKind::Ipuz;
    if (suffix == QLatin1String("txt"))
        return ExportKind::Text;
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return ExportKind::WebPage;
    return std::nullopt;
}

QByteArray exportAs(ExportKind kind, const PuzzleRecord& record, const PuzzleInfo& info)
{
    switch (kind) {
    case ExportKind::Ipuz: return exportIpuz(record, info);
    case ExportKind::Text: return exportText(record, info);
    case ExportKind::WebPage: return exportWebPage(record, info);
    }
    // The cases above cover the whole enum; an out-of-range value gives empty bytes.
    return {};
}
