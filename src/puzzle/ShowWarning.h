#pragma once
#include <QString>

// The warning box for a user's mistake: a sound, then a stop box.
void ShowWarning(const QString& text);
