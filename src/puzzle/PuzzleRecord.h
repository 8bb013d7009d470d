#pragma once
#include <QString>
#include <cstddef>
#include <cstdint>

// Grid limits and codes of the puzzle record.
inline constexpr int kMaxColumns = 31;
inline constexpr int kMaxRows = 12;
inline constexpr int kMaxClues = 31;
inline constexpr int kAnswerMapSize = 3200;
inline constexpr int kClueTextCapacity = 60;
inline constexpr std::uint8_t kBlackCell = 0xDB;

#pragma pack(push, 1)
struct ClueTextEntry {
    std::uint8_t length;
    char text[kClueTextCapacity];
};

// The whole puzzle, byte for byte the content of a puzzle file. Grid arrays are
// stored column by column, 12 rows per column; integers are 16-bit little-endian.
struct PuzzleRecord {
    std::int16_t columnCount;
    std::int16_t rowCount;
    std::uint8_t solution[kMaxColumns][kMaxRows];
    std::uint8_t entries[kMaxColumns][kMaxRows];
    std::int16_t cellUse[kMaxColumns][kMaxRows];
    std::int16_t answerMap[kAnswerMapSize];  // element n at [n - 1]
    ClueTextEntry clueText[kMaxClues];

    // Cells are (column, row) from 1; callers keep them inside 1..31, 1..12.
    std::uint8_t sol(int c, int r) const { return solution[c - 1][r - 1]; }
    void setSol(int c, int r, std::uint8_t v) { solution[c - 1][r - 1] = v; }
    std::uint8_t entry(int c, int r) const { return entries[c - 1][r - 1]; }
    void setEntry(int c, int r, std::uint8_t v) { entries[c - 1][r - 1] = v; }
    std::int16_t use(int c, int r) const { return cellUse[c - 1][r - 1]; }
    void setUse(int c, int r, std::int16_t v) { cellUse[c - 1][r - 1] = v; }
    // answerMap element n (1..3200); anything else reads as 0.
    std::int16_t answer(int n) const { return n >= 1 && n <= kAnswerMapSize ? answerMap[n - 1] : 0; }
    void setAnswer(int n, std::int16_t ref) { answerMap[n - 1] = ref; }

    QString clueDefinition(int clue) const;
    void setClueDefinition(int clue, const QString& text);

    // The fresh record: 10 x 8, everything else empty.
    void clear();
};
#pragma pack(pop)

static_assert(sizeof(PuzzleRecord) == 9783, "a puzzle file is one 9783-byte record");
static_assert(offsetof(PuzzleRecord, columnCount) == 0);
static_assert(offsetof(PuzzleRecord, rowCount) == 2);
static_assert(offsetof(PuzzleRecord, solution) == 4);
static_assert(offsetof(PuzzleRecord, entries) == 376);
static_assert(offsetof(PuzzleRecord, cellUse) == 748);
static_assert(offsetof(PuzzleRecord, answerMap) == 1492);
static_assert(offsetof(PuzzleRecord, clueText) == 7892);
static_assert(sizeof(ClueTextEntry) == 61);

// A CellRef names a cell as column x 100 + row; 0 names none.
inline constexpr std::int16_t makeCellRef(int c, int r) { return std::int16_t(c * 100 + r); }
struct CellPos {
    int col = 0;
    int row = 0;
    bool operator==(const CellPos&) const = default;
};
inline CellPos decodeCellRef(std::int16_t ref) { return {ref / 100, ref % 100}; }

// The cell holding answer letter n (clue + 100 x k); (0, 0) for none.
CellPos AnswerCell(const PuzzleRecord& record, int n);

// "A".."Z" for clues 1..26, "a".."e" for 27..31.
QString ClueLabel(int clue);

// The highest clue whose first letter is placed; 0 when none is.
int clueCountOf(const PuzzleRecord& record);

// True when every size and reference lies inside the grid, so that code that
// walks the grid can trust the record.
bool recordFitsGrid(const PuzzleRecord& record);

// The one-letter text of a record byte ("" for 0).
QString letterText(std::uint8_t code);
