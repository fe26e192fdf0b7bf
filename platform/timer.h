#pragma once

#include <functional>
#include <memory>

// A repeating timer on the message loop. It runs while it is enabled and its
// interval is above 0; a change of either starts a full new interval, and
// setting the value it has already changes nothing.
class TTimer {
public:
    TTimer();
    ~TTimer();
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // In milliseconds; a negative interval is an error.
    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);

    // True while ticks are coming.
    bool Running() const;
    // Milliseconds to the next tick, -1 when not running.
    int RemainingTime() const;

    std::function<void()> OnTimer;

    // The window system's timer, defined by the backend.
    class Native;

private:
    void Restart();

    std::unique_ptr<Native> native_;
    bool enabled_ = true;
    int interval_ = 1000;
};
