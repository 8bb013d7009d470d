/*
 * Feeds ipuz documents to the importer and checks the puzzle record, the warnings and the errors
 * that come back. Many tests take the phone-style document as a JSON object, change parts of it,
 * turn it back into bytes and import that. Accepted documents are judged mainly by the letters
 * read back along each answer, refused ones by a part of the message. Clues and cells count from 0
 * in the phone-style JSON helpers but from 1 in the record, so clue index 1 there is clue 2 here,
 * labelled B.
 */
#include "TestEnv.h"
#include "exchange/ExportFormats.h"
#include "exchange/IpuzImport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>

namespace {

// "TOP CAT" in a 4 by 2 grid, clue A TAP (faucet) and clue B COT (camp bed),
// as the phone solver writes an acrostic: cells counted from 0, plain cell
// numbers, its own "Quote" list running through the grid.
const char* const kPhoneStyle = R"({
  "version": "http://ipuz.org/v2",
  "kind": ["http://ipuz.org/acrostic#1"],
  "title": "Mini", "author": "A. Setter",
  "dimensions": {"width": 4, "height": 2},
  "block": "#", "empty": "0",
  "puzzle": [[1, 2, 3, "#"], [4, 5, 6, "#"]],
  "solution": [["T", "O", "P", "#"], ["C", "A", "T", "#"]],
  "saved": [["T", "", "", "#"], ["", "0", null, "#"]],
  "clues": {
    "Quote": [{"clue": "Quote", "cells": [[0,0],[1,0],[2,0],[0,1],[1,1],[2,1]]}],
    "Clues": [{"number": "1", "label": "A", "clue": "Faucet", "cells": [[0,0],[1,1],[2,0]]},
              {"number": "2", "label": "B", "clue": "Camp bed", "cells": [[0,1],[1,0],[2,1]]}]
  },
  "app.crossword.yourealwaysbe:ioversion": 3
})";

// The same as the GNOME library's files and the format's examples give it:
// labelled cell objects, solution values as objects, markup in a clue,
// cells counted from 1, wrapped in "ipuz(...)".
const char* const kGnomeStyle = R"(ipuz({
  "version": "http://ipuz.org/v2",
  "kind": ["http://ipuz.org/acrostic#1"],
  "title": "Mini",
  "charset": "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
  "dimensions": {"width": 4, "height": 2},
  "puzzle": [[{"cell": 1, "style": {"mark": {"TR": "A"}}}, {"cell": 2}, {"cell": "3"}, "#"],
             [{"cell": 4}, {"cell": 5}, {"cell": 6}, {"cell": "#"}]],
  "solution": [[{"value": "T"}, "O", "P", "#"], ["C", "A", "T", null]],
  "clues": {"Clues": [{"number": 1, "label": "A", "clue": "<i>Faucet</i>", "cells": [[1,1],[2,2],[3,1]]},
                      {"number": 2, "label": "B", "clue": "Camp bed", "cells": [[1,2],[2,1],[3,2]]}]}
}))";

// Parses the text anew on each call, so a test can change its object without touching what another
// test gets.
QJsonObject phoneStyle()
{
    return QJsonDocument::fromJson(kPhoneStyle).object();
}

// A list of one list: braces alone would copy the inner list instead.
QJsonArray inList(const QJsonArray& inner)
{
    QJsonArray outer;
    outer.append(inner);
    return outer;
}

// The importer takes the text of a file, so a changed object has to be written out as JSON again.
QByteArray bytes(const QJsonObject& o)
{
    return QJsonDocument(o).toJson();
}

// Follows one answer through the record. Letter k of a clue is filed under clue + 100 * k, so clue
// 2 is read at 102, 202, 302 and so on. The letters come from the solution at those cells, so an
// answer tied to a wrong cell shows up as wrong text.
QString answerOf(const PuzzleRecord& rec, int clue)
{
    QString out;
    for (int k = 1; k <= kMaxClues; ++k) {
        const CellPos p = AnswerCell(rec, clue + 100 * k);
        // Column 0 means that the clue has no such letter, which ends the answer. An answer of the
        // greatest length ends with the loop instead.
        if (p.col == 0)
            break;
        out += QChar(rec.sol(p.col, p.row));
    }
    return out;
}

TEST(IpuzImport, ReadsTheAcrosticsOfBothSolvers)
{
    // One set of expectations serves both sources: the base of the cell counts, cell objects,
    // markup and the wrapper must leave no trace in the record.
    for (const char* source : {kPhoneStyle, kGnomeStyle}) {
        const ImportResult result = importIpuz(source);
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        const PuzzleRecord& rec = result.record;
        EXPECT_EQ(rec.columnCount, 4);
        EXPECT_EQ(rec.rowCount, 2);
        EXPECT_EQ(rec.sol(1, 1), 'T');
        EXPECT_EQ(rec.sol(3, 2), 'T');
        EXPECT_EQ(rec.sol(4, 1), kBlackCell);
        // A use of 1 marks a black cell. One source writes it as a plain "#", the other as a "#"
        // inside a cell object with null for its solution.
        EXPECT_EQ(rec.use(4, 2), 1);
        EXPECT_EQ(AnswerCell(rec, 101), CellPos({1, 1}));
        // The A of TAP is [1,1] counted from 0 in one source and [2,2] counted from 1 in the
        // other; both must end at column 2, row 2.
        EXPECT_EQ(AnswerCell(rec, 201), CellPos({2, 2}));
        EXPECT_EQ(rec.use(2, 1), 202);  // the O of COT
        EXPECT_EQ(answerOf(rec, 1), "TAP");
        EXPECT_EQ(answerOf(rec, 2), "COT");
        EXPECT_EQ(clueCountOf(rec), 2);
        EXPECT_EQ(rec.clueDefinition(1), "Faucet");
        EXPECT_EQ(rec.clueDefinition(2), "Camp bed");
        EXPECT_EQ(result.title, "Mini");
        EXPECT_TRUE(result.warnings.isEmpty());
    }
    // The saved letters are the solver's.
    const PuzzleRecord phone = importIpuz(kPhoneStyle).record;
    EXPECT_EQ(phone.entry(1, 1), 'T');
    // The saved value here is "0", which the document itself declares as its "empty" mark, so it
    // must not arrive as a letter.
    EXPECT_EQ(phone.entry(2, 2), 0);
}

TEST(IpuzImport, LaysOutAgainWhatDoesNotFitKeepingEveryAnswer)
{
    // One row of 40 cells: two words, accents among the letters.
    const QString quotation = QStringLiteral("CAFÉSANDBARS ONCEMOREWITHFEELINGTONIGHT");
    QJsonArray puzzle, solution;
    QJsonArray a, b;
    // Each character becomes one cell, so index i is also the column. The space at index 12 turns
    // into a block and goes to neither clue; the letters before it form clue A, those after it
    // clue B.
    for (int i = 0; i < quotation.size(); ++i) {
        const bool block = quotation[i] == ' ';
        puzzle.append(block ? QJsonValue("#") : QJsonValue(i + 1));
        solution.append(block ? QStringLiteral("#") : QString(quotation[i]));
        if (!block)
            (i < 12 ? a : b).append(QJsonArray{i, 0});
    }
    while (b.size() > 27)
        b.removeLast();  // the last letters stay in no answer
    QJsonObject doc = phoneStyle();
    doc["dimensions"] = QJsonObject{{"width", quotation.size()}, {"height", 1}};
    doc["puzzle"] = inList(puzzle);
    doc["solution"] = inList(solution);
    // The saved letters belong to a grid of 4 by 2 cells and would not match the new dimensions.
    doc.remove("saved");
    doc["clues"] = QJsonObject{{"Clues", QJsonArray{QJsonObject{{"label", "A"}, {"clue", "One"}, {"cells", a}},
                                                    QJsonObject{{"label", "B"}, {"clue", "Two"}, {"cells", b}}}}};
    const ImportResult result = importIpuz(bytes(doc));
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const PuzzleRecord& rec = result.record;
    // The single row is wider than a record allows, so the cells have to move. The answers are
    // therefore checked by their letters and not by their places.
    EXPECT_LE(rec.columnCount, kMaxColumns);
    EXPECT_TRUE(recordFitsGrid(rec));
    EXPECT_EQ(answerOf(rec, 1), "CAFESANDBARS");
    EXPECT_EQ(answerOf(rec, 2), QStringLiteral("ONCEMOREWITHFEELINGTONIGHT").left(27));
    // One warning is for the new layout, the other for the É, which the first answer now holds as
    // E.
    EXPECT_EQ(result.warnings.size(), 2);
    EXPECT_TRUE(result.warnings.join(' ').contains("laid out again"));
    EXPECT_TRUE(result.warnings.join(' ').contains("accents"));
}

TEST(IpuzImport, AnAcrosticThatDoesNotMatchImportsWithAWarning)
{
    QJsonObject doc = phoneStyle();
    // TAP and COT begin with T and C, so only the second letter disagrees. That costs one warning,
    // and the answers still come in as the file gives them.
    doc[kAcrosticKey] = "TX";
    const ImportResult result = importIpuz(bytes(doc));
    ASSERT_TRUE(result.ok);
    ASSERT_EQ(result.warnings.size(), 1);
    EXPECT_TRUE(result.warnings.first().contains("The acrostic TX does not match the answers' first letters TC"));
    EXPECT_EQ(answerOf(result.record, 2), "COT");
}

// One document that must be turned down. The source is a function, so the table can mix raw bytes
// with edits of the phone-style document, and each is built only when its turn comes.
struct Refused {
    const char* what;
    std::function<QByteArray()> source;
    const char* error;  // a part of the message
};

// Hands the change a fresh phone-style document and returns the outcome as bytes, so the edit of
// one case cannot leak into the next.
QByteArray changed(const std::function<void(QJsonObject&)>& change)
{
    QJsonObject doc = phoneStyle();
    change(doc);
    return bytes(doc);
}

// Qt hands out nested JSON objects and arrays as copies, so each level is taken out, changed and
// put back, from the clue up to the document. Without any one of these assignments the change
// would be lost. The clue is an index from 0.
void setClueCells(QJsonObject& doc, int clue, const QJsonArray& cells)
{
    QJsonObject clues = doc["clues"].toObject();
    QJsonArray list = clues["Clues"].toArray();
    QJsonObject c = list[clue].toObject();
    c["cells"] = cells;
    list[clue] = c;
    clues["Clues"] = list;
    doc["clues"] = clues;
}

// Takes the same way down and back as setClueCells, but for a value under any key. A key the clue
// does not have yet, such as "answer", is added.
void setClueField(QJsonObject& doc, int clue, const char* field, const QJsonValue& value)
{
    QJsonObject clues = doc["clues"].toObject();
    QJsonArray list = clues["Clues"].toArray();
    QJsonObject c = list[clue].toObject();
    c[field] = value;
    list[clue] = c;
    clues["Clues"] = list;
    doc["clues"] = clues;
}

TEST(IpuzImport, RefusesWhatCannotBeAPuzzleSayingWhy)
{
    // The messages count cells in two ways. A cell of a clue is shown as the file writes it, here
    // from 0, as in [40, 1]. A letter of the solution is shown by column and row from 1, so the
    // "7" in second place of the first row is cell (2, 1).
    const Refused cases[] = {
        {"malformed", [] { return QByteArray("{\"version\": \"http://ipuz.org/v2\", "); }, "not valid JSON"},
        {"truncated", [] { return QByteArray(kPhoneStyle).left(300); }, "not valid JSON"},
        {"deeply nested", [] { return QByteArray(100000, '['); }, "not valid JSON"},
        {"no object", [] { return QByteArray("[1, 2]"); }, "holds no JSON object"},
        {"not ipuz", [] { return QByteArray("{\"a\": 1}"); }, "no ipuz \"version\""},
        {"a crossword",
         [] { return changed([](QJsonObject& d) { d["kind"] = QJsonArray{"http://ipuz.org/crossword#1"}; }); },
         "holds a crossword puzzle, not an acrostic"},
        {"dimensions as text", [] { return changed([](QJsonObject& d) { d["dimensions"] = "4x2"; }); },
         "\"dimensions\" should be an object, but is text"},
        {"width as text",
         [] { return changed([](QJsonObject& d) { d["dimensions"] = QJsonObject{{"width", "4"}, {"height", 2}}; }); },
         "width should be a whole number, but is text"},
        {"a width beyond any integer",
         [] { return changed([](QJsonObject& d) { d["dimensions"] = QJsonObject{{"width", 1e300}, {"height", 2}}; }); },
         "width should be a whole number from 1 to 400"},
        {"a column beyond any integer", [] { return changed([](QJsonObject& d) { setClueCells(d, 1, {QJsonArray{-1e300, 1}, QJsonArray{0, 1}}); }); },
         "A column of clue B should be a whole number from -400 to 400"},
        {"rows missing", [] { return changed([](QJsonObject& d) { d["puzzle"] = QJsonArray{d["puzzle"].toArray()[0]}; }); },
         "The grid has 1 rows, but its dimensions say 2"},
        {"only the quotation's entry",
         [] {
             // The entry is known by its text "[QUOTE]" and is not a clue to solve, so a list
             // holding nothing else leaves the puzzle without clues.
             return changed([](QJsonObject& d) {
                 d["clues"] = QJsonObject{{"Clues", QJsonArray{QJsonObject{{"clue", "[QUOTE]"}, {"cells", inList(QJsonArray{0, 0})}}}}};
             });
         },
         "The file's only clue is the quotation, \"[QUOTE]\""},
        {"cells as text", [] { return changed([](QJsonObject& d) { setClueCells(d, 0, {}); setClueField(d, 0, "cells", "A1"); }); },
         "should be a list, but is text"},
        {"no cells", [] { return changed([](QJsonObject& d) { setClueCells(d, 0, {}); }); }, "Clue A names no cells"},
        {"outside the grid", [] { return changed([](QJsonObject& d) { setClueCells(d, 1, {QJsonArray{0, 1}, QJsonArray{40, 1}}); }); },
         "The cell [40, 1] of clue B lies outside the grid of 4 by 2 cells"},
        {"same cell twice", [] { return changed([](QJsonObject& d) { setClueCells(d, 1, {QJsonArray{0, 1}, QJsonArray{0, 1}}); }); },
         "Clue B names the cell [0, 1] twice"},
        {"a block", [] { return changed([](QJsonObject& d) { setClueCells(d, 1, {QJsonArray{0, 1}, QJsonArray{3, 1}}); }); },
         "The cell [3, 1] of clue B is a block"},
        {"two clues share a cell", [] { return changed([](QJsonObject& d) { setClueCells(d, 1, {QJsonArray{0, 1}, QJsonArray{2, 0}}); }); },
         "The cell [2, 0] is in both clue A and clue B"},
        {"a letter not A to Z",
         [] { return changed([](QJsonObject& d) { d["solution"] = QJsonArray{QJsonArray{"T", "7", "P", "#"}, QJsonArray{"C", "A", "T", "#"}}; }); },
         "Cell (2, 1) holds \"7\", which is not one letter A to Z"},
        {"a NUL for a letter, shown escaped",
         [] { return changed([](QJsonObject& d) { d["solution"] = QJsonArray{QJsonArray{"T", QString(QChar(0)), "P", "#"}, QJsonArray{"C", "A", "T", "#"}}; }); },
         "Cell (2, 1) holds \"U+0000\""},
        {"an answer too long in a list without labels, named by its place",
         [] {
             return changed([](QJsonObject& d) {
                 QJsonArray puzzle, solution, cells;
                 // Of the 34 cells in this row, 0 and 1 go to clues of one letter each, and 2 to
                 // 33 form a third answer of 32 letters, one over the limit. The clues carry no
                 // label, so the message has to name the third by its place.
                 for (int i = 0; i < 34; ++i) {
                     puzzle.append(i + 1);
                     solution.append("E");
                     if (i >= 2)
                         cells.append(QJsonArray{i, 0});
                 }
                 d["dimensions"] = QJsonObject{{"width", 34}, {"height", 1}};
                 d["puzzle"] = inList(puzzle);
                 d["solution"] = inList(solution);
                 d.remove("saved");
                 d["clues"] = QJsonObject{{"Clues", QJsonArray{QJsonObject{{"clue", "x"}, {"cells", inList(QJsonArray{0, 0})}},
                                                               QJsonObject{{"clue", "y"}, {"cells", inList(QJsonArray{1, 0})}},
                                                               QJsonObject{{"clue", "z"}, {"cells", cells}}}}};
             });
         },
         "The answer to clue 3 of the list has 32 letters"},
        {"a long definition", [] { return changed([](QJsonObject& d) { setClueField(d, 1, "clue", QString(61, 'x')); }); },
         "The definition of clue B is 61 characters long; a definition here has at most 60"},
        {"a definition as a number", [] { return changed([](QJsonObject& d) { setClueField(d, 0, "clue", 7); }); },
         "should be text, but is a number"},
        {"32 clues",
         [] {
             return changed([](QJsonObject& d) {
                 QJsonArray list;
                 // These clues all name the same cell, which is a reason for refusal too. The
                 // expected message thus also shows that the number of clues is checked before
                 // shared cells.
                 for (int i = 0; i < 32; ++i)
                     list.append(QJsonObject{{"clue", "x"}, {"cells", inList(QJsonArray{0, 0})}});
                 d["clues"] = QJsonObject{{"Clues", list}};
             });
         },
         "The puzzle has 32 clues; a puzzle here has at most 31"},
        {"an answer of 32 letters",
         [] {
             return changed([](QJsonObject& d) {
                 QJsonArray row, cells;
                 // The width of 32 alone would not be refused, since a wide grid can be laid out
                 // again. The answer is what fails: it has one letter more than the 31 allowed,
                 // and no new layout shortens it.
                 for (int i = 0; i < 32; ++i) {
                     row.append("E");
                     cells.append(QJsonArray{i, 0});
                 }
                 d["dimensions"] = QJsonObject{{"width", 32}, {"height", 1}};
                 d["puzzle"] = inList(QJsonArray::fromVariantList(QVariantList(32, 0)));
                 d["solution"] = inList(row);
                 d.remove("saved");
                 d["clues"] = QJsonObject{{"Clues", QJsonArray{QJsonObject{{"label", "A"}, {"clue", "x"}, {"cells", cells}}}}};
             });
         },
         "The answer to clue A has 32 letters; an answer here has at most 31"},
        {"a quotation too long to lay out",
         [] {
             return changed([](QJsonObject& d) {
                 QJsonArray puzzle, solution;
                 // 12 rows of 32 letters without a block make the 384 in the message. The two
                 // phone-style clues stay as they are, since their cells still lie inside this
                 // larger grid, so it is the quotation that stops the import.
                 for (int r = 0; r < 12; ++r) {
                     puzzle.append(QJsonArray::fromVariantList(QVariantList(32, 0)));
                     QJsonArray row;
                     for (int c = 0; c < 32; ++c)
                         row.append("E");
                     solution.append(row);
                 }
                 d["dimensions"] = QJsonObject{{"width", 32}, {"height", 12}};
                 d["puzzle"] = puzzle;
                 d["solution"] = solution;
                 d.remove("saved");
             });
         },
         "its quotation of 384 letters and spaces is too long to lay out again"},
    };
    for (const Refused& c : cases) {
        // Names the case in any failure, as they all run through the same checks. Those checks are
        // EXPECTs, so the cases after a failing one still run.
        SCOPED_TRACE(c.what);
        const ImportResult result = importIpuz(c.source());
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.contains(QString::fromUtf8(c.error))) << result.error.toStdString();
    }
}

// The GNOME library's acrostic: the quotation as a clue "[QUOTE]" of the main
// list, running through every letter cell.
TEST(IpuzImport, ReadsTheQuotationEntryAmongTheClues)
{
    QJsonObject doc = phoneStyle();
    QJsonArray list = doc["clues"].toObject()["Clues"].toArray();
    // This entry covers cells that TAP and COT already hold, which would be an error between two
    // ordinary clues. It must be neither counted as a clue nor allowed to take cells from the
    // answers.
    list.append(QJsonObject{{"clue", "[QUOTE]"},
                            {"cells", QJsonArray{QJsonArray{0, 0}, QJsonArray{1, 0}, QJsonArray{2, 0}, QJsonArray{0, 1},
                                                 QJsonArray{1, 1}, QJsonArray{2, 1}}}});
    // The whole object is replaced, so the separate "Quote" list goes too and the entry among the
    // clues is the only one for the quotation.
    doc["clues"] = QJsonObject{{"Clues", list}};
    const ImportResult result = importIpuz(bytes(doc));
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(clueCountOf(result.record), 2);
    EXPECT_EQ(answerOf(result.record, 1), "TAP");
    EXPECT_EQ(answerOf(result.record, 2), "COT");
    EXPECT_TRUE(result.warnings.isEmpty()) << result.warnings.join('\n').toStdString();
}

// Letters beyond A to Z in the grid take their plain form; one written as
// two here (Æ) takes two cells of its answer, the grid laid out again.
TEST(IpuzImport, TakesLettersWithAPlainFormAsThatForm)
{
    QJsonObject doc = phoneStyle();
    // Ø stands in the cell of the O of COT and Ł in that of its T, so clue B reads COL, while TAP
    // uses neither cell.
    doc["solution"] = QJsonArray{QJsonArray{"T", "Ø", "P", "#"}, QJsonArray{"C", "A", "Ł", "#"}};
    ImportResult result = importIpuz(bytes(doc));
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(answerOf(result.record, 1), "TAP");
    EXPECT_EQ(answerOf(result.record, 2), "COL");
    ASSERT_EQ(result.warnings.size(), 1);
    EXPECT_TRUE(result.warnings.first().contains("accents"));

    // Æ becomes A and E within the same answer: C, AE, T gives CAET, four letters from three
    // cells. The grid needs one more cell than before, so only the fit and the answers are
    // checked, not places.
    doc["solution"] = QJsonArray{QJsonArray{"T", "Æ", "P", "#"}, QJsonArray{"C", "A", "T", "#"}};
    result = importIpuz(bytes(doc));
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_TRUE(recordFitsGrid(result.record));
    EXPECT_EQ(answerOf(result.record, 1), "TAP");
    EXPECT_EQ(answerOf(result.record, 2), "CAET");
    EXPECT_TRUE(result.warnings.join(' ').contains("take two cells")) << result.warnings.join('\n').toStdString();
}

// A definition keeps every character Windows ANSI holds; any other takes its
// plain form or is left out, with a warning naming the clue.
TEST(IpuzImport, FitsEachCharacterOfADefinitionAndSaysWhichChanged)
{
    const struct {
        // A null kept text means that the definition arrives unchanged, and a null warning that
        // there must be none. The two are independent: a line break becomes a space without a
        // warning.
        QString given, kept;
        const char* warning;  // a part of the warning, or none at all
    } cases[] = {
        {QStringLiteral("Then \u2014 now \u2013 \u2018tis \u201Cso\u201D\u2026 \u20AC5"), {}, nullptr},
        {QStringLiteral("Caf\u00E9\u00A0\u00C6sop \u00D8re"), {}, nullptr},
        {QStringLiteral("\u0141\u00F3d\u017A"), QStringLiteral("L\u00F3dz"), "\"\u0141\" as \"L\", \"\u017A\" as \"z\""},
        {QStringLiteral("Smile \u263A"), QStringLiteral("Smile "), "\"\u263A\" left out"},
        {QStringLiteral("Tap \u2192 water"), QStringLiteral("Tap  water"), "\"\u2192\" left out"},
        {QStringLiteral("\uFB01ne"), QStringLiteral("fine"), "\"\uFB01\" as \"fi\""},
        {QStringLiteral("NUL") + QChar(0) + QStringLiteral("here"), QStringLiteral("NULhere"), "\"U+0000\" left out"},
        {QStringLiteral("line\nbreak"), QStringLiteral("line break"), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given.toStdString());
        const ImportResult result = importIpuz(changed([&](QJsonObject& d) { setClueField(d, 1, "clue", c.given); }));
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        // Clue index 1 in the document is clue 2 in the record. Testing for null and not for empty
        // leaves room for a case that expects an empty definition.
        EXPECT_EQ(result.record.clueDefinition(2), c.kept.isNull() ? c.given : c.kept);
        if (!c.warning) {
            EXPECT_TRUE(result.warnings.isEmpty()) << result.warnings.join('\n').toStdString();
            continue;
        }
        ASSERT_EQ(result.warnings.size(), 1);
        EXPECT_TRUE(result.warnings.first().startsWith("The definition of clue B ")) << result.warnings.first().toStdString();
        EXPECT_TRUE(result.warnings.first().contains(QString::fromUtf8(c.warning))) << result.warnings.first().toStdString();
        // The warning spells a NUL out as U+0000 and must not carry the character itself.
        EXPECT_FALSE(result.warnings.first().contains(QChar(0)));
    }
}

TEST(IpuzImport, WithoutASolutionTakesTheLettersFromTheAnswersOrSaysSo)
{
    QJsonObject doc = phoneStyle();
    doc.remove("solution");
    // Case and punctuation do not count: "tap" and "C-O-T" each give three letters for three
    // cells. Together they fill every letter cell, so no warning about a missing solution is due.
    setClueField(doc, 0, "answer", "tap");
    setClueField(doc, 1, "answer", "C-O-T");
    ImportResult result = importIpuz(bytes(doc));
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(answerOf(result.record, 1), "TAP");
    EXPECT_EQ(answerOf(result.record, 2), "COT");
    EXPECT_TRUE(result.warnings.isEmpty()) << result.warnings.join('\n').toStdString();

    // An answer that does not fit its cells is not taken, and the blanks are said.
    setClueField(doc, 1, "answer", "COTS");
    result = importIpuz(bytes(doc));
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(answerOf(result.record, 1), "TAP");
    // Column 1 of row 2 is the first cell of clue B. COTS is turned down whole, not cut to its
    // first three letters, so the three cells of the clue stay at 0, the number the second warning
    // gives.
    EXPECT_EQ(result.record.sol(1, 2), 0);
    const QString said = result.warnings.join('\n');
    EXPECT_TRUE(said.contains("The answer \"COTS\" to clue B has 4 letters for its 3 cells")) << said.toStdString();
    EXPECT_TRUE(said.contains("no solution: 3 of its letter cells were imported without a letter")) << said.toStdString();
}

TEST(IpuzImport, ProposesAPuzzleNameFromTheTitleElseTheFileName)
{
    EXPECT_EQ(proposedPuzzleName("Mini", "/p/x.ipuz"), "/p/Mini.PLX");
    EXPECT_EQ(proposedPuzzleName(QStringLiteral("  Caf\u00E9 Society: No. 5! "), "/p/x.ipuz"), "/p/Cafe_Society_No_5.PLX");
    EXPECT_EQ(proposedPuzzleName("", "/p/sunday acrostic.ipuz"), "/p/sunday acrostic.PLX");
    EXPECT_EQ(proposedPuzzleName("???", "/p/x.ipuz"), "/p/x.PLX");
}

// The tests above work on documents in memory; the one below needs real paths, hence a fixture.
class IpuzFileTest : public ProgramTest {};

TEST_F(IpuzFileTest, AFileOf100MBIsRefusedUnread)
{
    const QString path = tempPath("huge.ipuz");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(100LL * 1024 * 1024));  // sparse: nothing is written
    f.close();
    // 100 * 1024 * 1024 is the 104857600 in the message. The error must be about the size: the
    // file holds only zeros, so parsing it could at best end in a complaint about JSON.
    const ImportResult result = importIpuzFile(path);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains("104857600 bytes long")) << result.error.toStdString();
    EXPECT_FALSE(importIpuzFile(dir.path()).ok);  // a folder
    EXPECT_TRUE(importIpuzFile(tempPath("none.ipuz")).error.contains("does not exist"));
}

} // namespace
