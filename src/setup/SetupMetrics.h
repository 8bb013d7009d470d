#pragma once

namespace plxsetup {

// The two screen facts the layout depends on; tests give fixed ones.
struct SetupMetrics {
    int screenWidth = 640;
    int captionHeight = 20;

    static SetupMetrics fromScreen();
};

// The layout unit: a 128th of the screen width, one more on small screens.
int unitSizeFor(int screenWidth);

}  // namespace plxsetup
