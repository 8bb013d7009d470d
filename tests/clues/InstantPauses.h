#pragma once
#include "platform/Timer.h"

#include <QList>
#include <functional>

// Pauses that end at once: each records its timer's interval, lets the test
// act while it lasts, then ticks the timer.
class InstantPauses {
public:
    InstantPauses()
    {
        previous_ = installPauseHook([this](Timer& t) {
            intervals << t.interval();
            if (during)
                during();
            if (t.onTimer)
                t.onTimer();
        });
    }
    ~InstantPauses() { installPauseHook(previous_); }

    QList<int> intervals;
    std::function<void()> during;

private:
    PauseHook previous_;
};
