#pragma once

// The screen measures the layout is computed from.
struct SystemMetrics {
    int cxFullScreen = 0;  // width of a full-screen window's client area
    int cyFullScreen = 0;  // height of a full-screen window's client area
    int cyMenu = 0;        // height of a one-line menu bar
    int cyCaption = 0;     // height of a window caption
    int cxScreen = 0;      // screen width
    int cyScreen = 0;      // screen height
};

// The metrics in force: read from the primary screen on first use, unless a
// test has set fixed ones.
const SystemMetrics& systemMetrics();
void setSystemMetrics(const SystemMetrics& m);
SystemMetrics readScreenMetrics();
