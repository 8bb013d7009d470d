#pragma once
#include <QtGlobal>

// What the last dictionary launch left for the next command: the instance it
// started (0 before the first). Kept for the run, not saved.
struct DictionaryLaunch {
    qint64 instance = 0;
};

// The longest dictionary command line, the limit of the Preferences field.
inline constexpr int kMaxDictionaryCommand = 79;

// Options > Dictionary: starts the command line in "UserDic", or brings the
// program it started forward while that still runs.
void LaunchDictionary(DictionaryLaunch& launch);
