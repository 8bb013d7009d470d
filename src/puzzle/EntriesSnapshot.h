#pragma once
#include "PuzzleRecord.h"

#include <array>
#include <cstdint>

// The solver's letters as they were before a change, to compare with after it.
using EntriesSnapshot = std::array<std::uint8_t, sizeof(PuzzleRecord::entries)>;
EntriesSnapshot snapshotEntries(const PuzzleRecord& record);
