// Prints the health check's findings for a puzzle file, one a line, with
// Debian's word list. Exit status 0 when the file could be read.
#include "assist/HealthCheck.h"
#include "assist/WordList.h"

#include <QFile>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: plx_check_health FILE.PLX\n");
        return 2;
    }
    QFile f(QString::fromLocal8Bit(argv[1]));
    PuzzleRecord rec;
    if (!f.open(QIODevice::ReadOnly) || f.read(reinterpret_cast<char*>(&rec), sizeof rec) != sizeof rec) {
        std::fprintf(stderr, "cannot read a puzzle from %s\n", argv[1]);
        return 2;
    }
    if (!recordFitsGrid(rec)) {
        std::fprintf(stderr, "%s does not fit the grid\n", argv[1]);
        return 2;
    }
    const WordList words = WordList::read(WordList::defaultFolder());
    for (const QString& finding : checkHealth(rec, words.empty() ? nullptr : &words))
        std::printf("%s\n", finding.toLocal8Bit().constData());
    return 0;
}
