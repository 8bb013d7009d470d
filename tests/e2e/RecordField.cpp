// Prints one field of a puzzle file's record, read the way the program reads it,
// so that the scripts name fields rather than byte offsets:
//   plx_record_field FILE columnCount | rowCount
//   plx_record_field FILE solution | entries | cellUse COLUMN ROW
//   plx_record_field FILE answerMap N        (N = clue + 100 x letter)
//   plx_record_field FILE clueText CLUE      (the clue's definition)
// Cell codes and references print as numbers. Exit status 2 for bad arguments
// or a file the program would not read.
#include "platform/FileError.h"
#include "puzzle/PuzzleFile.h"
#include "puzzle/SharedState.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

int usage()
{
    std::fprintf(stderr,
                 "usage: plx_record_field FILE FIELD [INDEX...]\n"
                 "  columnCount, rowCount; solution, entries, cellUse COLUMN ROW;\n"
                 "  answerMap N; clueText CLUE\n");
    return 2;
}

// A whole number from lo to hi, or false.
bool readIndex(const char* text, int lo, int hi, int& value)
{
    const char* end = text + std::strlen(text);
    const auto [at, ec] = std::from_chars(text, end, value);
    return ec == std::errc() && at == end && value >= lo && value <= hi;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return usage();
    try {
        ReadPuzzleFile(QString::fromLocal8Bit(argv[1]));
    } catch (const AppError& e) {
        std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
        return 2;
    }
    const std::string_view field = argv[2];
    const int indexCount = argc - 3;
    int a = 0;
    int b = 0;
    if (indexCount == 0 && field == "columnCount") {
        std::printf("%d\n", puzzle.columnCount);
    } else if (indexCount == 0 && field == "rowCount") {
        std::printf("%d\n", puzzle.rowCount);
    } else if (indexCount == 2 && (field == "solution" || field == "entries" || field == "cellUse")) {
        if (!readIndex(argv[3], 1, kMaxColumns, a) || !readIndex(argv[4], 1, kMaxRows, b)) {
            std::fprintf(stderr, "no cell %s,%s: columns are 1..%d, rows 1..%d\n", argv[3], argv[4], kMaxColumns,
                         kMaxRows);
            return 2;
        }
        const int value = field == "solution" ? puzzle.sol(a, b) : field == "entries" ? puzzle.entry(a, b)
                                                                                        : puzzle.use(a, b);
        std::printf("%d\n", value);
    } else if (indexCount == 1 && field == "answerMap") {
        if (!readIndex(argv[3], 1, kAnswerMapSize, a)) {
            std::fprintf(stderr, "no answerMap element %s: they are 1..%d\n", argv[3], kAnswerMapSize);
            return 2;
        }
        std::printf("%d\n", puzzle.answer(a));
    } else if (indexCount == 1 && field == "clueText") {
        if (!readIndex(argv[3], 1, kMaxClues, a)) {
            std::fprintf(stderr, "no clue %s: they are 1..%d\n", argv[3], kMaxClues);
            return 2;
        }
        std::printf("%s\n", puzzle.clueDefinition(a).toLocal8Bit().constData());
    } else {
        return usage();
    }
    return 0;
}
