#pragma once
#include <QtGlobal>

// Asks the desktop to bring forward the top-level windows of a process. Only
// an X11 desktop lets one program do that for another; elsewhere it does nothing.
// Returns whether a window of the process was found.
bool raiseWindowOfProcess(qint64 pid);
