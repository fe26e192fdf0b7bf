#pragma once

#include <chrono>

#include "platform/timer.h"
#include "platform/win32/windows_api.h"

// A Windows timer on the layer's timer window. Windows raises intervals
// below USER_TIMER_MINIMUM (10 ms) to that.
//
// A timer does not tick into its own OnTimer: while a handler shows a modal
// box, whose loop dispatches WM_TIMER, the timer's further ticks are
// dropped, so that a handler that fails on every tick shows one box at a
// time rather than a growing stack of them. Other timers go on ticking.
class TTimer::Native {
public:
    explicit Native(TTimer& owner);
    ~Native();
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    // Starts a full new interval.
    void Start(int milliseconds);
    void Stop();
    bool Running() const { return running_; }
    int RemainingTime() const;
    // A tick came: runs OnTimer.
    void Tick();

private:
    using Clock = std::chrono::steady_clock;

    TTimer& owner_;
    UINT_PTR id_;
    bool running_ = false;
    bool ticking_ = false;
    int interval_ = 0;
    // The start, or the last tick: the next one is due an interval later.
    Clock::time_point lastTick_;
};
