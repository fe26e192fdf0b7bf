#pragma once

#include "platform/timer.h"

// The page's interval timer behind a TTimer, and when its current interval
// began, for RemainingTime.
class TTimer::Native {
public:
    explicit Native(TTimer& owner) : timer(owner) {}

    TTimer& timer;
    int id = 0;
    double intervalStart = 0;
    // True while OnTimer runs, which a box can keep waiting across ticks.
    bool inHandler = false;

    // The page's timer has fired: the next interval begins. A tick that
    // comes while the timer's own handler waits for a box is dropped, as a
    // desktop timer does not tick into its own handler.
    void Fired();
};
