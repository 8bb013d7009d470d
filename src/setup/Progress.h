#pragma once

namespace plxsetup {

// A rectangle as the window system gives it: right and bottom are exclusive.
struct WinRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const WinRect&) const = default;
};

// The bar inside its outline, empty at start.
WinRect initialProgressRect(int unitSize);

// Right edge of the filled part after `copied` of `total` bytes. The total
// counts whole 128-byte records, so copied can pass it near the end; the bar
// then stops at its outline. A total of 0 means there is nothing to wait for.
int progressRight(int unitSize, double copied, double total);

// Where the bar ends: the whole bar once the copy is done.
WinRect fullProgressRect(int unitSize);

}  // namespace plxsetup
