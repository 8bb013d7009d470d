#pragma once

#include <QString>
#include <array>
#include <string_view>

namespace plxsetup {

// The files of the distribution, in copy order. The program's files are always
// installed; the byline file and the samples after them only with "Install
// Acrostic Puzzles".
inline constexpr auto fileList = std::to_array<const char*>({
    "plxwdemo",
    "plxwdemo.hlp",
    "plxwdemo.ini",
    "plxsfx1.wav",
    "plxsfx2.wav",
    "plxsfx3.wav",
    "plxsfx4.wav",
    "plxsfx5.wav",
    // The printing back end, loaded by the program on its first print.
    "plxprint.so",
    // The back end of the sounds, loaded when the first one plays.
    "plxsound.so",
    // The desktop entry's icon, in the icon theme's sizes.
    "plxwdemo-16.png",
    "plxwdemo-22.png",
    "plxwdemo-24.png",
    "plxwdemo-32.png",
    "plxwdemo-48.png",
    "plxwdemo-64.png",
    "plxwdemo-128.png",
    "plxwdemo-256.png",
    // The quotations the program offers for a new puzzle.
    "quotations.txt",
    "palimpx.bys",
    "AMADEUS.PLX",
    "COMICAL.PLX",
    "GO_FETCH.PLX",
    "NO_MATCH.PLX",
    "ORIGINS.PLX",
});

// The program's files: everything before the byline file.
inline constexpr int programFiles = [] {
    int i = 0;
    while (i < int(fileList.size()) && std::string_view(fileList[std::size_t(i)]) != "palimpx.bys")
        ++i;
    return i;
}();

// The settings file is the user's once installed (name, address, dictionary,
// preferences): a reinstall keeps it, as the build keeps the one beside the
// program it builds.
inline constexpr const char* settingsFile = "plxwdemo.ini";

// How many files of the list an install copies.
int fileCount(bool withPuzzles);

// The destination goes by name, not by position: puzzles and the byline file
// belong in the puzzles folder. Compared case-sensitively on purpose.
bool goesToPuzzles(const QString& name);

}  // namespace plxsetup
