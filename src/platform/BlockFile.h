#pragma once
#include <QString>
#include <cstddef>

// One-shot transfers of a fixed block at offset 0, the way the program moves
// its records: each step (open, read or write, close) raises FileError on its
// own failure and the later steps do not run.
namespace BlockFile {

// Opens the existing file for reading and writing and reads size bytes.
// A short file still leaves the bytes it had in buffer before raising
// "Read beyond end of file".
void readExisting(const QString& path, void* buffer, std::size_t size);

// Opens the existing file for reading and writing, without truncating it, and
// writes size bytes at offset 0; the rest of a longer file stays as it was.
void writeExisting(const QString& path, const void* buffer, std::size_t size);

// Creates the file (truncating one of that name) and writes size bytes.
void create(const QString& path, const void* buffer, std::size_t size);

} // namespace BlockFile
