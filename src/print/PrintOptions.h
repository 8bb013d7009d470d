#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

class Printer;
struct PrintJob;

// The five printed styles as the dialog's check boxes hold them.
struct PrintChoice {
    bool manuscript = false;  // 10000
    bool manuGrid = false;    // 1000
    bool numGrid = false;     // 100
    bool soluGrid = false;    // 10
    bool puzzPage = false;    // 1
    bool operator==(const PrintChoice&) const = default;
};

inline constexpr std::int16_t kDefaultPrintOptions = 10000;

// The stored digit flags: the first and last digit count only as exactly 1,
// the middle ones for any digit but 0.
PrintChoice decodePrintOptions(std::int16_t printOptions);
// The sum of the ticked styles' values, 10000 when none is ticked.
std::int16_t encodePrintOptions(const PrintChoice& choice);

// The title offered for a stored or file-name title: with ".PLX" anywhere in it
// (exact case), its last four characters go.
QString defaultPrintTitle(const QString& stored);

// The PDF files that printing the chosen styles would replace: the
// manuscript's and the landscape document's, where one is there already.
QStringList existingPdfFiles(const Printer& printer, const PrintChoice& choice);

// Prints the chosen styles in their fixed order: the manuscript in its own
// portrait document, then the grid pages and the puzzle page in one landscape
// document. An error abandons an open document before it goes on.
void PrintStyles(Printer& printer, PrintJob& job, const PrintChoice& choice);
