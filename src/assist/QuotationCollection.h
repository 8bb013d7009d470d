#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// The quotations a new puzzle may be made from: the program's collection
// beside it and the user's own beside the settings file, both UTF-8, one
// record a line, AUTHOR|WORK|YEAR|QUOTATION. Lines starting with '#' are
// notes and blank lines are skipped; the year is a whole number, negative
// before the common era.
struct Quotation {
    QString author;
    QString work;
    int year = 0;
    QString text;
    bool own = false;  // from the user's file
};

struct QuotationList {
    std::vector<Quotation> quotations;
    // One a malformed line, which is skipped: "line 12: 3 fields, 4 expected".
    QStringList faults;
};

// The records of a file's text; own marks them as the user's.
QuotationList parseQuotations(const QString& text, bool own);
// The same from a file; a missing file holds nothing and is no fault, one
// that cannot be read is one fault.
QuotationList readQuotationFile(const QString& path, bool own);

// The user's file beside the settings file: PLXQUOTE.TXT.
QString ownQuotationsPath(const QString& settingsPath);
// The program's file and then the user's, the faults of each named by file.
QuotationList readCollection(const QString& programPath, const QString& ownPath);
