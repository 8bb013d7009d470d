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

// Opens the existing file for reading and writing and gives it size new
// bytes at offset 0; the rest of a longer file stays byte for byte. The new
// file is written whole beside the old one and renamed over it, so a failure
// leaves the old file as it was.
void writeExisting(const QString& path, const void* buffer, std::size_t size);

// Creates the file, or replaces one of that name, with size bytes; written
// beside it and renamed, like writeExisting.
void create(const QString& path, const void* buffer, std::size_t size);

// Only regular files are read or written: anything else is a file that
// cannot be opened ("File access denied").

} // namespace BlockFile
