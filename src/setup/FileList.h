#pragma once

#include <QString>
#include <array>

namespace plxsetup {

// The files of the distribution, in copy order. The first programFiles are
// always installed; the rest only with "Install Acrostic Puzzles".
inline constexpr auto fileList = std::to_array<const char *>({
    "plxwdemo",    "plxwdemo.hlp", "plxwdemo.ini", "plxsfx1.wav",  "plxsfx2.wav",
    "plxsfx3.wav", "plxsfx4.wav",  "plxsfx5.wav",
    // The printing back end, loaded by the program on its first print.
    "plxprint.so",
    "palimpx.bys",  "AMADEUS.PLX",
    "COMICAL.PLX", "GO_FETCH.PLX", "NO_MATCH.PLX", "ORIGINS.PLX",
});

inline constexpr int programFiles = 9;

// How many files of the list an install copies.
int fileCount(bool withPuzzles);

// The destination goes by name, not by position: puzzles and the byline file
// belong in the puzzles folder. Compared case-sensitively on purpose.
bool goesToPuzzles(const QString &name);

} // namespace plxsetup
