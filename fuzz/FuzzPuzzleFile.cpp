// Arbitrary bytes through the puzzle-file loader; every record it accepts is
// painted in every mode, with cursors and active clues taken from the input.
//
// Input: the first 9783 bytes are the record (cut, or padded with zeros); each
// further group of three bytes is a selection (cursor column, cursor row,
// active clue). Run with -max_len=9800 or so to let the selections grow.
#include "grid/GridDisplay.h"
#include "platform/Canvas.h"
#include "platform/FileError.h"
#include "puzzle/PuzzleFile.h"
#include "puzzle/SharedState.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t kRecordSize = sizeof(PuzzleRecord);
constexpr std::size_t kMaxSelections = 4;

// The grid box of the main window on an 800 x 600 screen.
constexpr int kBoxWidth = 794, kBoxHeight = 228;

struct Selection {
    int col, row, clue;
};

QTemporaryDir* workDir = nullptr;
QString recordPath;

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_puzzle_file: %s\n", what);
    std::abort();
}

void expect(bool ok, const char* what)
{
    if (!ok)
        fail(what);
}

bool sameRecord(const PuzzleRecord& a, const void* b)
{
    return std::memcmp(&a, b, kRecordSize) == 0;
}

void writeRecordFile(const unsigned char* bytes)
{
    QFile f(recordPath);
    expect(f.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the record file");
    expect(f.write(reinterpret_cast<const char*>(bytes), kRecordSize) == qint64(kRecordSize),
           "short write of the record file");
}

void setUpCanvas(Canvas& cv)
{
    // The grid font, as the main window sets it.
    cv.font.name = QStringLiteral("System");
    cv.font.size = 10;
    cv.font.bold = true;
}

// One full paint with the selection, then a run highlighted elsewhere and the
// cursor cleared again, as the grid's click and key handlers do.
void paintWith(std::int16_t mode, const Selection& sel, const Selection& other, const unsigned char* bytes)
{
    QImage image(kBoxWidth, kBoxHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    ImageCanvas cv(image);
    setUpCanvas(cv);

    PuzzleMode = mode;
    puzzleFile = recordPath;
    cursorCol = std::int16_t(sel.col);
    cursorRow = std::int16_t(sel.row);
    activeClue = std::int16_t(sel.clue);
    paintGridImage(cv, image.width(), image.height());
    if (mode == PendingOpen) {
        expect(PuzzleMode == EditingAcrostic, "PendingOpen paint did not move to EditingAcrostic");
        expect(sameRecord(puzzle, bytes), "PendingOpen re-read changed the record");
    } else {
        expect(PuzzleMode == mode, "a paint changed the mode");
    }

    HighlightRun(cv, other.col, other.row, QColor(255, 255, 0));
    ClearCursor(cv);
    expect(cursorCol == 0 && cursorRow == 0, "ClearCursor left a cursor");
    cursorCol = std::int16_t(other.col);
    cursorRow = std::int16_t(other.row);
    activeClue = std::int16_t(other.clue);
    ClearCursor(cv);
    expect(sameRecord(puzzle, bytes), "painting changed the record");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    workDir = new QTemporaryDir(QDir::temp().filePath(QStringLiteral("plx-fuzz-XXXXXX")));
    expect(workDir->isValid(), "no temporary folder");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = workDir->filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }
    recordPath = workDir->filePath(QStringLiteral("fuzz.plx"));
    // One application for the whole run; it lives until the process ends.
    static int argc = 1;
    static char name[] = "fuzz_puzzle_file";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<unsigned char> bytes(kRecordSize, 0);
    std::memcpy(bytes.data(), data, std::min(size, kRecordSize));
    writeRecordFile(bytes.data());

    resetSharedState();
    cellSize = 19;
    const PuzzleRecord before = puzzle;

    bool accepted = true;
    try {
        ReadPuzzleFile(recordPath);
    } catch (const FileError& e) {
        expect(e.code() == FileError::InvalidRecord, "a full-size record failed with another error");
        accepted = false;
    }
    if (!accepted) {
        expect(std::memcmp(&puzzle, &before, kRecordSize) == 0, "a refused record reached the program");
        // The command-line start re-reads at the first paint: refused again, nothing drawn from it.
        QImage image(kBoxWidth, kBoxHeight, QImage::Format_RGB32);
        ImageCanvas cv(image);
        setUpCanvas(cv);
        PuzzleMode = PendingOpen;
        bool refused = false;
        try {
            paintGridImage(cv, image.width(), image.height());
        } catch (const FileError& e) {
            refused = e.code() == FileError::InvalidRecord;
        }
        expect(refused, "PendingOpen painted a refused record");
        expect(std::memcmp(&puzzle, &before, kRecordSize) == 0, "PendingOpen let a refused record in");
        return 0;
    }
    expect(sameRecord(puzzle, bytes.data()), "an accepted record did not load unchanged");

    // Selections: none, the first cell with the first clue, the last cell with
    // the last clue, then those the input brings (a little past the grid too).
    std::vector<Selection> sels{{0, 0, 0}, {1, 1, 1}, {puzzle.columnCount, puzzle.rowCount, clueCountOf(puzzle)}};
    for (std::size_t at = kRecordSize; at + 3 <= size && sels.size() < 3 + kMaxSelections; at += 3)
        sels.push_back({data[at] % (kMaxColumns + 2), data[at + 1] % (kMaxRows + 2), data[at + 2] % (kMaxClues + 2)});

    for (const std::int16_t mode : {NoPuzzle, Solving, EditingGrid, EditingAcrostic, Deleted, PendingOpen})
        for (std::size_t i = 0; i < sels.size(); ++i)
            paintWith(mode, sels[i], sels[(i + 1) % sels.size()], bytes.data());
    return 0;
}
