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

    // The page's timer has fired: the next interval begins.
    void Fired();
};
