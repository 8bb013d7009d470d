#include "ExportFormats.h"
#include "PuzzleView.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QByteArray resourceText(const QString& name)
{
    QFile f(QStringLiteral(":/exchange/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString htmlEscaped(const QString& s)
{
    return s.toHtmlEscaped();
}

char rot13(char c)
{
    return char('A' + (c - 'A' + 13) % 26);
}

} // namespace

QByteArray exportWebPage(const PuzzleRecord& record, const PuzzleInfo& info)
{
    const PuzzleView view = viewOf(record);
    // The grid row by row ("#" black, "." a letter), and per letter of the
    // quotation its solution and the solver's letter. The solution is kept
    // in rot13 so that a glance at the page's text does not give it away.
    QString grid, solution, entries;
    for (const ViewCell& cell : view.cells) {
        grid += cell.black ? QLatin1Char('#') : QLatin1Char('.');
        if (cell.black)
            continue;
        solution += cell.letter ? QChar::fromLatin1(rot13(cell.letter)) : QLatin1Char('.');
        entries += cell.entry ? QChar::fromLatin1(cell.entry) : QLatin1Char('.');
    }
    QJsonArray clues;
    for (const ViewClue& clue : view.clues) {
        QJsonArray cells;
        for (const int at : clue.cells)
            cells.append(view.cells[at].number - 1);
        clues.append(QJsonObject{{QStringLiteral("label"), clue.label},
                                 {QStringLiteral("definition"), clue.definition},
                                 {QStringLiteral("cells"), cells}});
    }
    // Progress is stored under a key drawn from the puzzle itself, so that two
    // puzzles on the same site never share it and a new edition starts afresh.
    const QByteArray key = QCryptographicHash::hash((info.title + grid + solution).toUtf8(), QCryptographicHash::Sha1)
                               .toHex()
                               .left(16);
    const QJsonObject data{{QStringLiteral("columns"), view.columns},
                           {QStringLiteral("rows"), view.rows},
                           {QStringLiteral("grid"), grid},
                           {QStringLiteral("solution"), solution},
                           {QStringLiteral("entries"), entries},
                           {QStringLiteral("clues"), clues},
                           {QStringLiteral("key"), QString::fromLatin1(key)}};
    // Inside a script element "</script>" would end it: every "<" of the data
    // is written as an escape, which JSON reads back the same.
    QByteArray json = QJsonDocument(data).toJson(QJsonDocument::Compact);
    json.replace("<", "\\u003c");

    const QString title = info.title.isEmpty() ? QStringLiteral("Acrostic") : info.title;
    QByteArray page;
    page += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
            "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'; "
            "script-src 'unsafe-inline'\">\n<title>";
    page += htmlEscaped(title).toUtf8();
    page += "</title>\n<style>\n" + resourceText(QStringLiteral("solve.css")) + "</style>\n</head>\n<body>\n<h1>";
    page += htmlEscaped(title).toUtf8();
    page += "</h1>\n";
    if (!info.author.isEmpty())
        page += "<p class=\"byline\">by " + htmlEscaped(info.author).toUtf8() + "</p>\n";
    page += "<p class=\"help\">Click or tap a grid cell or a clue and type. Every letter appears both in the grid and "
            "in its clue's answer. Arrow keys move, Tab goes to the next clue, Backspace erases. Your letters are kept "
            "in this browser and in the page's address, so a bookmark keeps them too.</p>\n"
            "<div class=\"board\"><div id=\"grid\" class=\"grid\" aria-label=\"Quotation grid\"></div>\n"
            "<div class=\"bar\"><button id=\"check\" type=\"button\">Check puzzle</button>"
            "<button id=\"clear\" type=\"button\">Clear</button><span id=\"verdict\" role=\"status\"></span></div>"
            "</div>\n"
            "<ol id=\"clues\" class=\"clues\"></ol>\n"
            "<input id=\"typing\" class=\"typing\" type=\"text\" autocomplete=\"off\" autocorrect=\"off\" "
            "autocapitalize=\"characters\" spellcheck=\"false\" aria-label=\"Letter for the selected cell\">\n"
            "<script type=\"application/json\" id=\"puzzle-data\">";
    page += json;
    page += "</script>\n<script>\n" + resourceText(QStringLiteral("solve.js")) + "</script>\n</body>\n</html>\n";
    return page;
}
