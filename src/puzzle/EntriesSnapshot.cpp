/*
 * Copies the record's letter bytes so that later changes can be compared.
 */
#include "EntriesSnapshot.h"

#include <cstring>

EntriesSnapshot snapshotEntries(const PuzzleRecord& record)
{
    EntriesSnapshot s;
    std::memcpy(s.data(), record.entries, s.size());
    return s;
}
