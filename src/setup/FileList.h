#pragma once

#include <QString>
#include <array>

namespace plxsetup {

// The files of the distribution, in copy order. The program's files (up to
// programFiles) are always installed; the rest only with "Install Acrostic Puzzles".
inline constexpr std::array<const char *, 15> fileList = {
    "plxwdemo",    "plxwdemo.hlp", "plxwdemo.ini", "plxsfx1.wav",  "plxsfx2.wav",
    "plxsfx3.wav", "plxsfx4.wav",  "plxsfx5.wav",
    // The back end of the sounds, loaded when the first one plays.
    "plxsound.so",
    "palimpx.bys",  "AMADEUS.PLX",
    "COMICAL.PLX", "GO_FETCH.PLX", "NO_MATCH.PLX", "ORIGINS.PLX",
};

inline constexpr int programFiles = 9;

// How many files of the list an install copies.
int fileCount(bool withPuzzles);

// The destination goes by name, not by position: puzzles and the byline file
// belong in the puzzles folder. Compared case-sensitively on purpose.
bool goesToPuzzles(const QString &name);

} // namespace plxsetup
