/*
 * Works out the progress bar's rectangles and its moving right edge in pixels from the layout unit
 * u.
 */
#include "Progress.h"

#include <algorithm>

namespace plxsetup {

WinRect initialProgressRect(int u)
{
    return {4 * u + 1, 27 * u + 1, 4 * u + 1, 30 * u};
}

int progressRight(int u, double copied, double total)
{
    const int end = 39 * u - 1;
    if (total <= 0)
        return end;
    const double done = std::clamp(copied / total, 0.0, 1.0);
    // With u = 5 the bar runs from 21 to 194; half done gives 21 + 86 = 107.
    return 4 * u + 1 + int(done * (35 * u - 2));
}

WinRect fullProgressRect(int u)
{
    return {4 * u + 1, 27 * u + 1, 39 * u - 1, 30 * u};
}

}  // namespace plxsetup
