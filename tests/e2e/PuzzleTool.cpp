// What the end-to-end script needs besides the program: fills a puzzle file's
// grid as a solver would, tells what a puzzle file holds, and finds the grid
// and the "autoclue" button in a screenshot.
//   fill FILE         every letter cell gets its solution letter
//   wrong FILE        the same, but the first letter cell gets a wrong one
//   show FILE         the file's size, its definitions and how many letters it holds
//   layout SHOT.png   the grid's box and cell, the autoclue button, crossed cells
#include "puzzle/PuzzleRecord.h"

#include <QFile>
#include <QImage>
#include <cstdio>
#include <cstring>

namespace {

bool load(const char* path, PuzzleRecord& rec, qint64& size)
{
    QFile f(QString::fromLocal8Bit(path));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    size = bytes.size();
    if (bytes.size() < qsizetype(sizeof rec))
        return false;
    std::memcpy(&rec, bytes.constData(), sizeof rec);
    return recordFitsGrid(rec);
}

bool save(const char* path, const PuzzleRecord& rec)
{
    QFile f(QString::fromLocal8Bit(path));
    return f.open(QIODevice::ReadWrite) && f.write(reinterpret_cast<const char*>(&rec), sizeof rec) == sizeof rec;
}

int fill(const char* path, bool oneWrong)
{
    PuzzleRecord rec;
    qint64 size = 0;
    if (!load(path, rec, size))
        return 1;
    bool wrongDone = !oneWrong;
    for (int r = 1; r <= rec.rowCount; ++r)
        for (int c = 1; c <= rec.columnCount; ++c) {
            const std::uint8_t s = rec.sol(c, r);
            if (s == kBlackCell)
                continue;
            rec.setEntry(c, r, s);
            if (!wrongDone && s != 0) {
                rec.setEntry(c, r, s == 'Q' ? 'X' : 'Q');
                wrongDone = true;
            }
        }
    return save(path, rec) ? 0 : 1;
}

int show(const char* path)
{
    PuzzleRecord rec;
    qint64 size = 0;
    if (!load(path, rec, size))
        return 1;
    std::printf("size %lld\n", static_cast<long long>(size));
    for (int i = 1; i <= kMaxClues; ++i)
        if (rec.clueText[i - 1].length)
            std::printf("definition %d: %s\n", i, rec.clueDefinition(i).toLatin1().constData());
    int letters = 0;
    for (int r = 1; r <= rec.rowCount; ++r)
        for (int c = 1; c <= rec.columnCount; ++c)
            letters += rec.entry(c, r) != 0 && rec.entry(c, r) != kBlackCell;
    std::printf("letters %d\n", letters);
    return 0;
}

int layout(const char* shot)
{
    const QImage img = QImage(QString::fromLocal8Bit(shot)).convertToFormat(QImage::Format_RGB32);
    if (img.isNull())
        return 1;
    int minX = img.width(), minY = img.height(), maxX = -1, maxY = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == 0xff00c0c0) {
                minX = qMin(minX, x), maxX = qMax(maxX, x);
                minY = qMin(minY, y), maxY = qMax(maxY, y);
            }
    if (maxX < 0)
        return 1;
    // The surround fills the box inside its one-pixel black border.
    const int left = minX - 1, top = minY - 1, w = maxX - minX + 3, h = maxY - minY + 3;
    const int cell = h / 12;
    std::printf("grid %d %d %d %d cell %d\n", left, top, w, h, cell);
    // The tool panel lies below the two strips; the button is the grid button's lower neighbour.
    const int clientX = left - 3, clientY = top - 3;
    const int strip2 = (h + 6) + (cell + 6) + 3;
    const int toolPanel = strip2 + (cell + 6) + 3;
    std::printf("autoclue %d %d\n", clientX + 3 + w - 109 + 50, clientY + toolPanel + cell + 37 + 16);
    // Cells with red in them: the grid rectangle is the part of the box the surround leaves out.
    int gx0 = maxX, gy0 = maxY, gx1 = minX, gy1 = minY;
    for (int y = minY; y <= maxY; ++y)
        for (int x = minX; x <= maxX; ++x)
            if (img.pixel(x, y) != 0xff00c0c0) {
                gx0 = qMin(gx0, x), gx1 = qMax(gx1, x);
                gy0 = qMin(gy0, y), gy1 = qMax(gy1, y);
            }
    int crossed = 0;
    for (int cy = gy0; cy + cell <= gy1 + 1; cy += cell)
        for (int cx = gx0; cx + cell <= gx1 + 1; cx += cell) {
            bool red = false;
            for (int y = cy + 1; y < cy + cell && !red; ++y)
                for (int x = cx + 1; x < cx + cell && !red; ++x)
                    red = img.pixel(x, y) == 0xffff0000;
            crossed += red;
        }
    std::printf("crossed %d\n", crossed);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && !std::strcmp(argv[1], "fill"))
        return fill(argv[2], false);
    if (argc == 3 && !std::strcmp(argv[1], "wrong"))
        return fill(argv[2], true);
    if (argc == 3 && !std::strcmp(argv[1], "show"))
        return show(argv[2]);
    if (argc == 3 && !std::strcmp(argv[1], "layout"))
        return layout(argv[2]);
    std::fprintf(stderr, "usage: %s fill|wrong|show FILE | layout SHOT.png\n", argv[0]);
    return 2;
}
