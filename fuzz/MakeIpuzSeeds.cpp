// Writes the ipuz importer's seed corpus into the folder given: every sample
// puzzle exported, the same wrapped as JSONP and with cells counted from 1,
// and one grid too wide to keep.
#include "exchange/ExportFormats.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <cstring>

namespace {

// Opening for writing alone empties an existing file, so a second run replaces the seeds. A
// failure is only reported on stderr: main goes on with the next seed and still returns 0.
void write(const QDir& out, const QString& name, const QByteArray& bytes)
{
    QFile f(out.filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
}

// Qt's JSON containers hand out copies, so each changed level has to be stored back into the one
// above it: cells into clue, clue into list, list into clues, clues into doc. Leave one out and
// the document returned still counts from 0.
QJsonObject countedFromOne(QJsonObject doc)
{
    QJsonObject clues = doc["clues"].toObject();
    QJsonArray list = clues["Clues"].toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        QJsonObject clue = list[i].toObject();
        QJsonArray cells;
        // Both numbers of the pair go up by one: [0, 0] becomes [1, 1].
        for (const QJsonValue& cell : clue["cells"].toArray())
            cells.append(QJsonArray{cell[0].toInt() + 1, cell[1].toInt() + 1});
        clue["cells"] = cells;
        list[i] = clue;
    }
    clues["Clues"] = list;
    doc["clues"] = clues;
    return doc;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SEED_FOLDER\n", argv[0]);
        return 2;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    // Creates the seed folder itself, with any missing parents.
    out.mkpath(QStringLiteral("."));
    const QDir resources(QStringLiteral(PLX_RESOURCES_DIR));
    for (const QString& name : resources.entryList({QStringLiteral("*.PLX")}, QDir::Files)) {
        QFile f(resources.filePath(name));
        PuzzleRecord rec{};
        // A sample shorter than a record is skipped without a message; of a longer one only the
        // leading record is read.
        if (!f.open(QIODevice::ReadOnly) || f.read(reinterpret_cast<char*>(&rec), sizeof rec) != qint64(sizeof rec))
            continue;
        const QByteArray ipuz = exportIpuz(rec, {name, QStringLiteral("Someone")});
        write(out, name + QStringLiteral(".ipuz"), ipuz);
        write(out, name + QStringLiteral(".jsonp.ipuz"), "ipuz(" + ipuz + ")");
        write(out, name + QStringLiteral(".one.ipuz"),
              QJsonDocument(countedFromOne(QJsonDocument::fromJson(ipuz).object())).toJson());
    }
    // A grid of one row, too wide to keep: laid out again on import.
    QJsonArray puzzle, solution, cells, puzzleRows, solutionRows;
    // Every eighth cell is black (i = 7, 15, 23, 31, 39), which leaves 35 letter cells. The single
    // clue takes the first 31 of them, up to [34, 0], so the last four belong to no clue.
    for (int i = 0; i < 40; ++i) {
        puzzle.append(i % 8 == 7 ? QJsonValue("#") : QJsonValue(i + 1));
        solution.append(i % 8 == 7 ? QStringLiteral("#") : QString(QChar('A' + i % 26)));
        if (i % 8 != 7 && cells.size() < 31)
            cells.append(QJsonArray{i, 0});
    }
    // Appended, not braced: braces round one list copy it instead.
    puzzleRows.append(puzzle);
    solutionRows.append(solution);
    const QJsonObject wide{{"version", "http://ipuz.org/v2"},
                           {"kind", QJsonArray{"http://ipuz.org/acrostic#1"}},
                           {"dimensions", QJsonObject{{"width", 40}, {"height", 1}}},
                           {"puzzle", puzzleRows},
                           {"solution", solutionRows},
                           {"clues", QJsonObject{{"Clues", QJsonArray{QJsonObject{{"label", "A"}, {"clue", "Wide"}, {"cells", cells}}}}}}};
    write(out, QStringLiteral("wide.ipuz"), QJsonDocument(wide).toJson());
    return 0;
}
