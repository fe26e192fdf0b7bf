#pragma once

#include <memory>

#include "platform/timer.h"

// The page's interval timer behind a TTimer, and when its current interval
// began, for RemainingTime.
class TTimer::Native {
public:
    explicit Native(TTimer& owner) : timer(owner) {}
    ~Native() { *alive = false; }
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    TTimer& timer;
    int id = 0;
    double intervalStart = 0;
    // True while OnTimer runs, which a box can keep waiting across ticks.
    bool inHandler = false;
    // False once the timer is gone, which its own handler may bring about.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    // The page's timer has fired: the next interval begins. A tick that
    // comes while the timer's own handler waits for a box is dropped, as a
    // desktop timer does not tick into its own handler.
    void Fired();
};
