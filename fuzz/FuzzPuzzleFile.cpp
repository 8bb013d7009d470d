// Arbitrary bytes through the puzzle-file loader; every record it accepts is
// painted and then played with clicks and keys in the modes a user reaches.
//
// Input: the first 9783 bytes are the record (cut, or padded with zeros); each
// further group of three bytes is one action (what, and two numbers). Run with
// -max_len=9900 or so to let the actions grow.
#include "grid/AcrosticStrips.h"
#include "grid/GridDisplay.h"
#include "grid/GridInput.h"
#include "grid/ToolButtons.h"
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
constexpr std::size_t kMaxActions = 24;

// The main window's boxes on an 800 x 600 screen: cells of 19.
constexpr int kCell = 19;
constexpr int kGridWidth = 794, kGridHeight = 12 * kCell;
constexpr int kStripWidth = kGridWidth - 6, kPanelWidth = kGridWidth;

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

void writeRecordFile(const unsigned char* bytes)
{
    QFile f(recordPath);
    expect(f.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the record file");
    expect(f.write(reinterpret_cast<const char*>(bytes), kRecordSize) == qint64(kRecordSize),
           "short write of the record file");
}

void gridFont(Canvas& cv)
{
    cv.font.name = QStringLiteral("System");
    cv.font.size = 10;
    cv.font.bold = true;
}

// The three boxes, made once: a fresh image per input costs more than the drawing.
struct Boxes {
    QImage grid{kGridWidth, kGridHeight, QImage::Format_RGB32};
    QImage strip{kStripWidth, kCell, QImage::Format_RGB32};
    QImage answers{kStripWidth, kCell, QImage::Format_RGB32};
    ImageCanvas gridCanvas{grid}, stripCanvas{strip}, answersCanvas{answers};
    InputViews views;

    Boxes()
    {
        for (Canvas* cv : {static_cast<Canvas*>(&gridCanvas), static_cast<Canvas*>(&stripCanvas),
                           static_cast<Canvas*>(&answersCanvas)})
            gridFont(*cv);
        views.grid = {&gridCanvas, kGridWidth, kGridHeight};
        views.strip = {&stripCanvas, kStripWidth, kCell};
        views.answers = {&answersCanvas, kStripWidth, kCell};
        views.panelWidth = kPanelWidth;
    }
};

Boxes* boxes = nullptr;

const std::int16_t kModes[] = {NoPuzzle, Solving, EditingGrid, EditingAcrostic, Deleted};

// Keys a person types: letters both cases, the editing keys, and some that are ignored.
int keyFrom(std::uint8_t b)
{
    static const char keys[] = "ABCXYZabcxyz+ -.09\x08\x0d\x1b\x7f";
    return b < 200 ? keys[b % (sizeof keys - 1)] : b;
}

// A coordinate over the box and a little past each edge, hitting the edges given often.
int coordinate(std::uint8_t b, int size, int edgeLow, int edgeHigh)
{
    switch (b % 8) {
    case 0: return edgeLow + (b / 8) % 3 - 1;
    case 1: return edgeHigh + (b / 8) % 3 - 1;
    default: return int(b) * (size + 8) / 256 - 4;
    }
}

void play(std::uint8_t what, std::uint8_t a, std::uint8_t b)
{
    InputViews& v = boxes->views;
    switch (what % 11) {
    case 0:
    case 1:
    case 2: {
        const int right = gridLeft + puzzle.columnCount * cellSize, bottom = gridTop + puzzle.rowCount * cellSize;
        GridImageMouseDown(v, coordinate(a, kGridWidth, gridLeft, right), coordinate(b, kGridHeight, gridTop, bottom));
        break;
    }
    case 3:
    case 4:
        FormKeyPress(v, keyFrom(a));
        FormKeyPress(v, keyFrom(b));
        break;
    case 5:
        if (PuzzleMode == EditingAcrostic)
            if (const int clue = stripClueAt(coordinate(a, kPanelWidth, stripLeft, kPanelWidth - stripLeft), kPanelWidth))
                selectClueForAnswer(v, clue - 1);
        break;
    case 6: {
        const int e = answerStripLeft(kStripWidth);
        AcrosticInputBox2MouseDown(v, coordinate(a, kStripWidth, e + cellSize, e + 31 * cellSize));
        break;
    }
    case 7:
        if (a % 2)
            AcrosticBtnClick(v);
        else
            GridBtnClick(v);
        break;
    case 8:
        SpillBtnClick(v);
        break;
    case 9:
        CheatBtnMouseDown(v);
        CheatBtnMouseUp(v);
        break;
    case 10:
        // A new layout: the mode changes and the selection starts afresh, as the file commands do.
        PuzzleMode = kModes[a % 5];
        cursorCol = cursorRow = activeClue = 0;
        paintGridImage(*v.grid.canvas, kGridWidth, kGridHeight);
        AcrosticInputBoxPaint(*v.strip.canvas, kStripWidth, kCell);
        AcrosticInputBox2Paint(*v.answers.canvas, kStripWidth, kCell);
        break;
    }
}

// What the grid and its answers may never touch: cells outside the grid and
// answerMap elements that name no answer letter.
bool outsideUnchanged(const PuzzleRecord& now, const PuzzleRecord& was)
{
    for (int c = 1; c <= kMaxColumns; ++c)
        for (int r = 1; r <= kMaxRows; ++r)
            if (c > was.columnCount || r > was.rowCount)
                if (now.sol(c, r) != was.sol(c, r) || now.entry(c, r) != was.entry(c, r)
                    || now.use(c, r) != was.use(c, r))
                    return false;
    for (int n = 1; n <= kAnswerMapSize; ++n) {
        const bool answerLetter = n >= 101 && n <= 3131 && n % 100 >= 1 && n % 100 <= kMaxClues;
        if (!answerLetter && now.answer(n) != was.answer(n))
            return false;
    }
    return now.columnCount == was.columnCount && now.rowCount == was.rowCount
        && std::memcmp(now.clueText, was.clueText, sizeof now.clueText) == 0;
}

// After every action: the selection stays inside the grid and the clues.
void checkSelection()
{
    expect(cursorCol >= 0 && cursorCol <= puzzle.columnCount && cursorRow >= 0 && cursorRow <= puzzle.rowCount,
           "the cursor left the grid");
    expect((cursorCol == 0) == (cursorRow == 0), "half a cursor");
    expect(activeClue >= 0 && activeClue <= kMaxClues, "an active clue beyond 31");
}

// After the last action: a write outside the grid would still be there.
void checkRecord(const PuzzleRecord& was)
{
    expect(recordFitsGrid(puzzle), "the record no longer fits its grid");
    expect(outsideUnchanged(puzzle, was), "something outside the grid or the answers changed");
    for (int c = 1; c <= puzzle.columnCount; ++c)
        for (int r = 1; r <= puzzle.rowCount; ++r)
            expect((puzzle.sol(c, r) == kBlackCell) == (was.sol(c, r) == kBlackCell), "a cell changed kind");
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
    boxes = new Boxes;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Records live in static storage: a few copies of 9783 bytes on the
    // sanitizers' stack cost more than the rest of a short input.
    static std::vector<unsigned char> bytes(kRecordSize);
    static PuzzleRecord before, incoming, loaded;
    std::fill(bytes.begin(), bytes.end(), 0);
    std::memcpy(bytes.data(), data, std::min(size, kRecordSize));
    resetSharedState();
    cellSize = kCell;
    before = puzzle;
    InputViews& v = boxes->views;

    // One input in sixteen goes through a file, as a command-line start loads
    // it at the first paint; the others take the loader's own test from a buffer.
    const bool throughFile = bytes[kRecordSize - 1] % 16 == 0;
    std::memcpy(&incoming, bytes.data(), kRecordSize);
    bool accepted = true;
    if (throughFile) {
        writeRecordFile(bytes.data());
        PuzzleMode = PendingOpen;
        puzzleFile = recordPath;
        try {
            paintGridImage(*v.grid.canvas, kGridWidth, kGridHeight);
        } catch (const FileError& e) {
            expect(e.code() == FileError::InvalidRecord, "a full-size record failed with another error");
            accepted = false;
        }
        expect(accepted == recordFitsGrid(incoming), "the loader and the grid test disagree");
    } else {
        accepted = recordFitsGrid(incoming);
        if (accepted) {
            puzzle = incoming;
            PuzzleMode = EditingAcrostic;
            paintGridImage(*v.grid.canvas, kGridWidth, kGridHeight);
        }
    }
    if (!accepted) {
        expect(std::memcmp(&puzzle, &before, kRecordSize) == 0, "a refused record reached the program");
        return 0;
    }
    expect(std::memcmp(&puzzle, bytes.data(), kRecordSize) == 0, "an accepted record did not load unchanged");
    expect(PuzzleMode == EditingAcrostic, "the first paint did not move to EditingAcrostic");
    loaded = puzzle;
    AcrosticInputBoxPaint(*v.strip.canvas, kStripWidth, kCell);
    AcrosticInputBox2Paint(*v.answers.canvas, kStripWidth, kCell);
    stripLeft = std::int16_t((kPanelWidth - clueCountOf(puzzle) * cellSize) / 2);

    std::size_t played = 0;
    for (std::size_t at = kRecordSize; at + 3 <= size && played < kMaxActions; at += 3, ++played) {
        play(data[at], data[at + 1], data[at + 2]);
        checkSelection();
    }
    checkRecord(loaded);
    return 0;
}
