/*
 * Reads the JSON object of an ipuz acrostic into a Source, checking its structure and values on
 * the way. Version and kind are settled first, then the grid with its letters, and last the clues,
 * which need the grid's size and letter cells to interpret their coordinates. Source cells lie row
 * by row in one vector, and a clue refers to them by index into it. Problems that can be lived
 * with are added to the warnings; the others throw an ImportRefusal whose text is ready to show to
 * the user.
 */
#include "IpuzSource.h"
#include "ForeignText.h"
#include "puzzle/PuzzleRecord.h"

#include <QJsonArray>
#include <QSet>
#include <cmath>

// Always throws, so control never comes back to the caller. The checks rely on this: they carry on
// after a failed test without a return, as if the value were good.
void refuseImport(const QString& text)
{
    throw ImportRefusal{text};
}

namespace {

// The words are chosen to finish a sentence ending in "but is ...". Looking up an absent key
// yields Undefined, so a field that is not there is reported as missing by the same checks that
// catch a wrong type.
QString typeName(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return QStringLiteral("true or false");
    case QJsonValue::Double: return QStringLiteral("a number");
    case QJsonValue::String: return QStringLiteral("text");
    case QJsonValue::Array: return QStringLiteral("a list");
    case QJsonValue::Object: return QStringLiteral("an object");
    case QJsonValue::Undefined: return QStringLiteral("missing");
    }
    return {};
}

QJsonObject needObject(const QJsonValue& v, const QString& what)
{
    if (!v.isObject())
        refuseImport(QStringLiteral("%1 should be an object, but is %2.").arg(what, typeName(v)));
    return v.toObject();
}

QJsonArray needArray(const QJsonValue& v, const QString& what)
{
    if (!v.isArray())
        refuseImport(QStringLiteral("%1 should be a list, but is %2.").arg(what, typeName(v)));
    return v.toArray();
}

// Both bounds are included. JSON does not separate whole numbers from fractions, so 3.0 is
// accepted as 3 while 3.5 is refused.
int needInt(const QJsonValue& v, const QString& what, int low, int high)
{
    if (!v.isDouble())
        refuseImport(QStringLiteral("%1 should be a whole number, but is %2.").arg(what, typeName(v)));
    // Range first: a number like 1e300 has no integer to convert to.
    const double d = v.toDouble();
    // The range is tested in negated form so that a value which compares false with everything,
    // such as NaN, is refused as well.
    if (!(d >= low && d <= high) || d != std::floor(d))
        refuseImport(QStringLiteral("%1 should be a whole number from %2 to %3, but is %4.")
                   .arg(what)
                   .arg(low)
                   .arg(high)
                   .arg(d));
    return int(d);
}


// A cell of "puzzle": a block, nothing at all (a shaped grid), or a letter cell.
bool isLetterCell(const QJsonValue& v, const QString& block, int col, int row)
{
    // Any number makes a letter cell, 0 included. Text does too unless it is the block mark or the
    // word "null", so an empty string is a letter cell as long as the block mark is something
    // else.
    switch (v.type()) {
    case QJsonValue::Null: return false;
    case QJsonValue::String: return v.toString() != block && v.toString() != QLatin1String("null");
    case QJsonValue::Double: return true;
    // An object may carry just styling, in which case it is an ordinary letter cell. Otherwise its
    // "cell" value decides by the same rules; nested objects and lists are turned away first, so
    // the recursion goes one level deep at most.
    case QJsonValue::Object: {
        const QJsonObject o = v.toObject();
        if (!o.contains(QStringLiteral("cell")))
            return true;
        const QJsonValue inner = o.value(QStringLiteral("cell"));
        if (inner.isObject() || inner.isArray())
            break;
        return isLetterCell(inner, block, col, row);
    }
    default: break;
    }
    refuseImport(QStringLiteral("The grid cell %1 should be a number, text or an object, but is %2.")
               .arg(cellName(col, row), typeName(v)));
}

// A value of "solution" or "saved": a letter, an empty cell or a block.
QString valueText(const QJsonValue& v, const QString& field, int col, int row)
{
    // An empty result means that no letter is given, which the caller skips. An object is read
    // through its "value", and a list is accepted when it holds exactly one text.
    switch (v.type()) {
    case QJsonValue::Null: return {};
    case QJsonValue::String: return v.toString();
    case QJsonValue::Double: return {};  // the empty-cell value written as a number
    case QJsonValue::Object: {
        const QJsonValue inner = v.toObject().value(QStringLiteral("value"));
        if (inner.isString())
            return inner.toString();
        if (inner.isUndefined() || inner.isNull())
            return {};
        break;
    }
    case QJsonValue::Array: {
        const QJsonArray a = v.toArray();
        if (a.size() == 1 && a.at(0).isString())
            return a.at(0).toString();
        break;
    }
    default: break;
    }
    refuseImport(QStringLiteral("The %1 of cell %2 should be a letter, but is %3.")
               .arg(field, cellName(col, row), typeName(v)));
}

void checkKind(const QJsonObject& doc)
{
    const QJsonValue kindValue = doc.value(QStringLiteral("kind"));
    const QJsonArray kinds = needArray(kindValue, QStringLiteral("The field \"kind\""));
    QStringList names;
    // One acrostic entry is enough, whatever else the list names, so the search returns at the
    // first. The other names are collected for the refusal message alone.
    for (const QJsonValue& k : kinds) {
        if (!k.isString())
            refuseImport(QStringLiteral("Every entry of \"kind\" should be text, but one is %1.").arg(typeName(k)));
        const QString kind = k.toString();
        if (kind.startsWith(QLatin1String("http://ipuz.org/acrostic"), Qt::CaseInsensitive))
            return;
        // "http://ipuz.org/crossword#1" is a crossword, "http://ipuz.org/sudoku/..." a sudoku.
        QString name = kind.section(QLatin1Char('#'), 0, 0);
        if (name.startsWith(QLatin1String("http://ipuz.org/")))
            name = name.mid(16);
        names << name.section(QLatin1Char('/'), 0, 0);
    }
    if (names.isEmpty())
        refuseImport(QStringLiteral("The file names no kind of puzzle; only an ipuz acrostic can be imported."));
    refuseImport(QStringLiteral("This ipuz file holds a %1 puzzle, not an acrostic; only an ipuz acrostic can be imported.")
               .arg(names.join(QStringLiteral(" and "))));
}

// Fills the size, the cells and the two flags of src. Sizes are checked row by row before anything
// is indexed, because the cell index r * width + c holds only if each row has exactly the stated
// width.
void readGrid(const QJsonObject& doc, Source& src)
{
    const QJsonObject dims = needObject(doc.value(QStringLiteral("dimensions")), QStringLiteral("The field \"dimensions\""));
    src.width = needInt(dims.value(QStringLiteral("width")), QStringLiteral("The grid width"), 1, kMaxSourceSide);
    src.height = needInt(dims.value(QStringLiteral("height")), QStringLiteral("The grid height"), 1, kMaxSourceSide);
    // Each side is already within kMaxSourceSide; this limits the product, before the cell vector
    // is allocated from it.
    if (src.width * src.height > kMaxSourceCells)
        refuseImport(QStringLiteral("A grid of %1 by %2 cells is far larger than any acrostic.").arg(src.width).arg(src.height));

    // The same mark is used for the puzzle rows and for the solution and saved rows, so it has to
    // be known before any of them is read.
    QString block = QStringLiteral("#");
    if (doc.contains(QStringLiteral("block"))) {
        const QJsonValue b = doc.value(QStringLiteral("block"));
        if (!b.isString())
            refuseImport(QStringLiteral("The field \"block\" should be text, but is %1.").arg(typeName(b)));
        block = b.toString();
    }

    const QJsonArray rows = needArray(doc.value(QStringLiteral("puzzle")), QStringLiteral("The field \"puzzle\""));
    if (rows.size() != src.height)
        refuseImport(QStringLiteral("The grid has %1 rows, but its dimensions say %2.").arg(rows.size()).arg(src.height));
    src.cells.assign(std::size_t(src.width * src.height), SourceCell{});
    // Indices count from 0 in the vector, while rows and columns in messages count from 1, hence
    // the + 1 in the calls.
    for (int r = 0; r < src.height; ++r) {
        const QJsonArray row = needArray(rows.at(r), QStringLiteral("Row %1 of the grid").arg(r + 1));
        if (row.size() != src.width)
            refuseImport(QStringLiteral("Row %1 of the grid has %2 cells, but the grid is %3 wide.")
                       .arg(r + 1)
                       .arg(row.size())
                       .arg(src.width));
        for (int c = 0; c < src.width; ++c)
            src.cells[std::size_t(r * src.width + c)].letterCell = isLetterCell(row.at(c), block, c + 1, r + 1);
    }

    // The letters, and the solver's letters where the file keeps them.
    for (const QString& field : {QStringLiteral("solution"), QStringLiteral("saved")}) {
        // Both fields are optional. A cell without a value keeps the 0 it started with, meaning no
        // letter; a missing solution is made up for, or warned about, when the clues are read.
        if (!doc.contains(field))
            continue;
        const bool isSolution = field == QLatin1String("solution");
        const QJsonArray values = needArray(doc.value(field), QStringLiteral("The field \"%1\"").arg(field));
        if (values.size() != src.height)
            refuseImport(QStringLiteral("The %1 has %2 rows, but the grid has %3.").arg(field).arg(values.size()).arg(src.height));
        for (int r = 0; r < src.height; ++r) {
            const QJsonArray row = needArray(values.at(r), QStringLiteral("Row %1 of the %2").arg(r + 1).arg(field));
            if (row.size() != src.width)
                refuseImport(QStringLiteral("Row %1 of the %2 has %3 cells, but the grid is %4 wide.")
                           .arg(r + 1)
                           .arg(field)
                           .arg(row.size())
                           .arg(src.width));
            for (int c = 0; c < src.width; ++c) {
                SourceCell& cell = src.cells[std::size_t(r * src.width + c)];
                const QString text = valueText(row.at(c), field, c + 1, r + 1);
                // The value is checked for its type even in a block, but a letter is kept only in
                // a letter cell. Empty text, the block mark and "0" all leave the cell without
                // one.
                if (!cell.letterCell || text.isEmpty() || text == block || text == QLatin1String("0"))
                    continue;
                const FoldedLetter f = foldLetter(text);
                if (!f.letter) {
                    if (isSolution)
                        refuseImport(QStringLiteral("Cell %1 holds \"%2\", which is not one letter A to Z.")
                                   .arg(cellName(c + 1, r + 1), shownInMessage(text)));
                    continue;  // a solver's mark of some other kind is dropped
                }
                // Only the solution sets the flags. They decide on the layout and the warnings, so
                // a solver's accented or double letter cannot by itself cause the quotation to be
                // laid out again.
                if (isSolution) {
                    cell.letter = f.letter;
                    cell.second = f.second;
                    src.folded |= f.folded;
                    src.doubled |= f.second != 0;
                } else {
                    cell.entry = f.letter;
                    cell.entrySecond = f.second;
                }
            }
        }
    }
}

// Clue letters A..Z then a..e, the labels this program gives its clues.
int indexOfLabel(const QString& label)
{
    // 0 stands for a label outside the scheme, so real indices start at 1: "C" gives 3, "Z" 26,
    // "a" 27 and "e" 31. Case matters, as "A" and "a" are different clues.
    if (label.size() != 1)
        return 0;
    const char16_t u = label.at(0).unicode();
    if (u >= 'A' && u <= 'Z')
        return u - 'A' + 1;
    if (u >= 'a' && u <= 'e')
        return u - 'a' + 27;
    return 0;
}

QJsonArray chooseClueList(const QJsonObject& clues)
{
    // The clues of an acrostic are one list, "Clues" (perhaps "Clues:Title");
    // a "Quote" list that runs through the whole grid is a reading aid.
    auto direction = [](const QString& key) { return key.section(QLatin1Char(':'), 0, 0); };
    // The direction is the part before the colon, so "Clues:Title" matches. This pass runs over
    // all keys before the fallback, so a proper "Clues" list wins wherever it stands.
    for (auto it = clues.begin(); it != clues.end(); ++it)
        if (direction(it.key()).compare(QLatin1String("Clues"), Qt::CaseInsensitive) == 0)
            return needArray(it.value(), QStringLiteral("The clue list \"%1\"").arg(it.key()));
    // Without such a list, the first one not called "Quote" is taken, for instance "Across".
    for (auto it = clues.begin(); it != clues.end(); ++it)
        if (direction(it.key()).compare(QLatin1String("Quote"), Qt::CaseInsensitive) != 0)
            return needArray(it.value(), QStringLiteral("The clue list \"%1\"").arg(it.key()));
    refuseImport(QStringLiteral("The file has no clues."));
}

struct RawClue {
    QString label;
    QString definition;
    QString answer;  // the file's "answer", where it gives one
    std::vector<std::pair<int, int>> cells;  // as the file gives them
};

// The quotation written as a clue of its own, "[QUOTE]" (in the main list in
// the style of the GNOME library and of .jpz files): a reading aid, no clue.
bool isQuoteEntry(const QJsonObject& o)
{
    // Either field may hold the marker, so both are tested, without regard to case or outer
    // blanks.
    for (const char* field : {"clue", "label"}) {
        const QJsonValue v = o.value(QLatin1String(field));
        if (v.isString() && v.toString().trimmed().compare(QLatin1String("[QUOTE]"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The letters of an answer as the grid takes them, one a cell; spaces and
// punctuation between its words take none.
std::vector<char> answerLetters(const QString& answer)
{
    std::vector<char> letters;
    for (const char32_t u : answer.toUcs4()) {
        const FoldedLetter f = foldLetter(QString::fromUcs4(&u, 1));
        if (f.letter)
            letters.push_back(f.letter);
        if (f.second)
            letters.push_back(f.second);
    }
    return letters;
}

// Works in passes over the list: collect the raw clues, find out whether coordinates count from 0
// or 1, choose the numbering, and then check and convert each clue. The middle two need all clues
// at once, so nothing can be converted during the first pass.
void readClues(const QJsonObject& doc, Source& src)
{
    const QJsonObject cluesObject = needObject(doc.value(QStringLiteral("clues")), QStringLiteral("The field \"clues\""));
    const QJsonArray list = chooseClueList(cluesObject);

    std::vector<RawClue> raw;
    QStringList names;  // clues named in messages as the file names them
    for (int i = 0; i < list.size(); ++i) {
        const QJsonObject o = needObject(list.at(i), QStringLiteral("Clue %1 of the list").arg(i + 1));
        // The quotation's cells are the grid's own: nothing to read there.
        if (isQuoteEntry(o))
            continue;
        RawClue clue;
        const QJsonValue label = o.value(QStringLiteral("label"));
        if (label.isString())
            clue.label = label.toString();
        const QJsonValue number = o.value(QStringLiteral("number"));
        // A "number" stands in for an absent or empty label, but only when it is written as text;
        // a numeric one leaves the clue without a label.
        if (number.isString() && clue.label.isEmpty())
            clue.label = number.toString();
        // "clue B" in the middle of a sentence, "Clue B" at its start. A clue
        // without a label is named by its place in the list, never by a
        // letter the file does not give it.
        const QString name = clue.label.isEmpty() ? QStringLiteral("clue %1 of the list").arg(i + 1)
                                                  : QStringLiteral("clue %1").arg(shownInMessage(clue.label));
        const QString Name = name.left(1).toUpper() + name.mid(1);
        const QJsonValue text = o.value(QStringLiteral("clue"));
        if (!text.isUndefined() && !text.isNull() && !text.isString())
            refuseImport(QStringLiteral("The definition of %1 should be text, but is %2.").arg(name, typeName(text)));
        // An absent or null definition was let through above and turns into empty text here.
        clue.definition = text.toString();
        if (o.value(QStringLiteral("answer")).isString())
            clue.answer = o.value(QStringLiteral("answer")).toString();
        const QJsonArray cells = needArray(o.value(QStringLiteral("cells")), QStringLiteral("The cells of %1").arg(name));
        if (cells.isEmpty())
            refuseImport(QStringLiteral("%1 names no cells.").arg(Name));
        for (const QJsonValue& cv : cells) {
            const QJsonArray pair = needArray(cv, QStringLiteral("A cell of %1").arg(name));
            if (pair.size() != 2)
                refuseImport(QStringLiteral("A cell of %1 should be a [column, row] pair.").arg(name));
            // Negative values pass at this point, so that such a cell is later refused as lying
            // outside the grid, with its coordinates in the message.
            const int col = needInt(pair.at(0), QStringLiteral("A column of %1").arg(name), -kMaxSourceSide, kMaxSourceSide);
            const int row = needInt(pair.at(1), QStringLiteral("A row of %1").arg(name), -kMaxSourceSide, kMaxSourceSide);
            clue.cells.push_back({col, row});
        }
        // raw and names must grow together: later passes look up a clue's name by its index in
        // raw. Quotation entries are skipped before this and appear in neither.
        raw.push_back(clue);
        names << name;
    }
    if (raw.empty())
        refuseImport(list.isEmpty() ? QStringLiteral("The file has no clues.")
                                    : QStringLiteral("The file's only clue is the quotation, \"[QUOTE]\"; an acrostic needs clues."));
    if (raw.size() > std::size_t(kMaxClues))
        refuseImport(QStringLiteral("The puzzle has %1 clues; a puzzle here has at most %2.").arg(raw.size()).arg(kMaxClues));

    // Cells count from 0 in the files the solvers write and from 1 in the
    // format's own examples: a cell on the far edge or beyond shows the
    // second, and where neither shows, the count that lands every cell on a
    // letter cell wins.
    auto fits = [&](int base) {
        // True when every cell of every clue, counted from base, is inside the grid and a letter
        // cell. The bounds are tested before the index is formed.
        for (const RawClue& c : raw)
            for (const auto& [col, row] : c.cells) {
                const int x = col - base, y = row - base;
                if (x < 0 || y < 0 || x >= src.width || y >= src.height || !src.cells[std::size_t(y * src.width + x)].letterCell)
                    return false;
            }
        return true;
    };
    int base = 0;
    bool beyond = false, zero = false;
    for (const RawClue& c : raw)
        for (const auto& [col, row] : c.cells) {
            // In a grid 15 wide, columns counted from 0 end at 14, so a 15 points to counting from
            // 1, and a 0 in either coordinate points to counting from 0.
            beyond |= col >= src.width || row >= src.height;
            zero |= col == 0 || row == 0;
        }
    // If the file shows both signs, base stays 0 and the cell beyond the edge is refused below.
    // With neither sign, 1 is chosen only if 0 fails and 1 works; when both or neither would do, 0
    // stands.
    if (beyond && !zero)
        base = 1;
    else if (!beyond && !zero && !fits(0) && fits(1))
        base = 1;

    // Clue numbers: the labels A..Z, a..e where every clue has a different
    // one; otherwise the order of the list.
    bool byLabel = true;
    // It is all or nothing, since mixing label numbers with list positions could give two clues
    // the same index. Labels "B", "A" give 2 and 1; labels "A", "A" fall back to 1 and 2.
    QSet<int> seen;
    for (const RawClue& c : raw) {
        const int index = indexOfLabel(c.label);
        if (index == 0 || seen.contains(index)) {
            byLabel = false;
            break;
        }
        seen.insert(index);
    }

    const bool hasSolution = doc.contains(QStringLiteral("solution"));
    // Holds for each grid cell the position in raw of the clue that took it, or -1. A cell can
    // thus belong to one clue at most, and a repeat within a clue gets a different message from a
    // clash between two.
    std::vector<int> owner(src.cells.size(), -1);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const RawClue& rc = raw[i];
        SourceClue clue;
        clue.index = byLabel ? indexOfLabel(rc.label) : int(i) + 1;
        clue.label = ClueLabel(clue.index);
        clue.name = names[int(i)];
        const QString& name = clue.name;
        // This counts source cells. Letters that take two cells are counted again during
        // conversion, when their final number is known.
        if (rc.cells.size() > std::size_t(kMaxClues))
            refuseImport(QStringLiteral("The answer to %1 has %2 letters; an answer here has at most %3.")
                       .arg(name)
                       .arg(rc.cells.size())
                       .arg(kMaxClues));
        for (const auto& [col, row] : rc.cells) {
            const int x = col - base, y = row - base;
            // Messages show the coordinates as the file writes them, before base is taken off, so
            // that the user can find them there.
            const QString cell = QStringLiteral("[%1, %2]").arg(col).arg(row);
            if (x < 0 || y < 0 || x >= src.width || y >= src.height)
                refuseImport(QStringLiteral("The cell %1 of %2 lies outside the grid of %3 by %4 cells.")
                           .arg(cell, name)
                           .arg(src.width)
                           .arg(src.height));
            // With a width of 15 and base 1, the pair [3, 2] gives x = 2 and y = 1, so the index
            // is 1 * 15 + 2 = 17.
            const int at = y * src.width + x;
            if (!src.cells[std::size_t(at)].letterCell)
                refuseImport(QStringLiteral("The cell %1 of %2 is a block.").arg(cell, name));
            if (owner[std::size_t(at)] == int(i))
                refuseImport(QStringLiteral("%1 names the cell %2 twice.").arg(name.left(1).toUpper() + name.mid(1), cell));
            if (owner[std::size_t(at)] >= 0)
                refuseImport(QStringLiteral("The cell %1 is in both %2 and %3.").arg(cell, names[owner[std::size_t(at)]], name));
            owner[std::size_t(at)] = int(i);
            clue.cells.push_back(at);
        }

        // A file without a solution may spell each answer out instead.
        if (!hasSolution && !rc.answer.isEmpty()) {
            // Letters are matched to cells one for one, so the counts must agree exactly. A double
            // letter has to have two cells of its own here; the cell's second letter is not used,
            // and the layout is not affected.
            const std::vector<char> letters = answerLetters(rc.answer);
            if (letters.size() == clue.cells.size()) {
                for (std::size_t k = 0; k < letters.size(); ++k)
                    src.cells[std::size_t(clue.cells[k])].letter = letters[k];
            } else {
                src.warnings << QStringLiteral("The answer \"%1\" to %2 has %3 letters for its %4 cells; its letters were not taken.")
                                    .arg(shownInMessage(rc.answer), name)
                                    .arg(letters.size())
                                    .arg(clue.cells.size());
            }
        }

        // Length is judged on the converted text, as that is what gets stored; markup in the file
        // does not count against the limit.
        const DefinitionText def = definitionText(rc.definition);
        if (!def.changes.isEmpty())
            src.warnings << QStringLiteral("The definition of %1 holds what a definition here cannot hold: %2.")
                                .arg(name, def.changes.join(QStringLiteral(", ")));
        if (def.text.size() > kClueTextCapacity)
            refuseImport(QStringLiteral("The definition of %1 is %2 characters long; a definition here has at most %3.")
                       .arg(name)
                       .arg(def.text.size())
                       .arg(kClueTextCapacity));
        clue.definition = def.text;
        // Clues are kept in list order, which can differ from the order of their index when labels
        // gave the numbers.
        src.clues.push_back(clue);
    }

    // The count comes after all clues, because their answers may have filled in letters. Letter
    // cells that no clue covers are counted as well.
    if (!hasSolution) {
        int blank = 0;
        for (const SourceCell& cell : src.cells)
            blank += cell.letterCell && !cell.letter;
        if (blank > 0)
            src.warnings << QStringLiteral("The file has no solution: %1 of its letter cells were imported without a letter.")
                                .arg(blank);
    }
}

} // namespace

// The numbers are printed as given. Callers pass positions counted from 1, so the top left cell
// reads (1, 1).
QString cellName(int col, int row)
{
    return QStringLiteral("(%1, %2)").arg(col).arg(row);
}

// The order is fixed: the first two checks give a plain message for a foreign file before its
// details are examined, and readClues relies on the width, height and letter cells set by
// readGrid. Any of the steps may throw, and then no Source is returned.
Source readSource(const QJsonObject& doc)
{
    const QJsonValue version = doc.value(QStringLiteral("version"));
    if (!version.isString() || !version.toString().startsWith(QLatin1String("http://ipuz.org/v"), Qt::CaseInsensitive))
        refuseImport(QStringLiteral("This is not an ipuz file: it has no ipuz \"version\"."));
    checkKind(doc);
    Source src;
    readGrid(doc, src);
    readClues(doc, src);
    return src;
}
