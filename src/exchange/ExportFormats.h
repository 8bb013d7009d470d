#pragma once
#include "puzzle/PuzzleRecord.h"

#include <QByteArray>
#include <QString>
#include <optional>

// What an exported puzzle is called and who wrote it.
struct PuzzleInfo {
    QString title;
    QString author;  // empty when the puzzle has no byline
};

enum class ExportKind { Ipuz, Text, WebPage };

// The kind a file name asks for, by its extension: .ipuz, .txt, .html (or .htm).
std::optional<ExportKind> exportKindFor(const QString& path);

// The ipuz acrostic: version 2, the grid with its blocks and labelled cells,
// the solution, the solver's letters as saved state, the clues with their cells.
QByteArray exportIpuz(const PuzzleRecord& record, const PuzzleInfo& info);
// The listing to paste into an e-mail: title, clues with numbered blanks, grid.
QByteArray exportText(const PuzzleRecord& record, const PuzzleInfo& info);
// One self-contained page to solve the puzzle in a browser.
QByteArray exportWebPage(const PuzzleRecord& record, const PuzzleInfo& info);

QByteArray exportAs(ExportKind kind, const PuzzleRecord& record, const PuzzleInfo& info);

// The extension names that hold the quotation and the acrostic as text.
inline const QString kQuotationKey = QStringLiteral("net.palimphrase:quotation");
inline const QString kAcrosticKey = QStringLiteral("net.palimphrase:acrostic");
