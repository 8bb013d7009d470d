#pragma once
#include <functional>

// How a synchronous sound holds the program: the windows keep painting, clicks
// and keys wait in the queue, until `stillPlaying` says false (polled; none
// given: never) or `ms` have passed, whichever is first.
void holdForSound(int ms, const std::function<bool()>& stillPlaying);

// Tests put their own clock here: the hook is called with the longest hold
// instead of waiting. Returns the previous hook.
using SoundHoldHook = std::function<void(int ms)>;
SoundHoldHook installSoundHoldHook(SoundHoldHook hook);
