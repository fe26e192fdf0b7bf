/*
 * Runs a TTimer on a Windows timer of the shared TimerWindow. Restart stops the timer and starts
 * it again only if it is enabled with a positive interval; a tick then comes back through Tick to
 * OnTimer. The time of the last start or tick is kept for RemainingTime.
 */
#include "platform/timer.h"

#include <algorithm>

#include "platform/handler_guard.h"
#include "platform/win32/timer_native.h"
#include "platform/win32/timer_window.h"

TTimer::Native::Native(TTimer& owner) : owner_(owner), id_(TimerWindow::Instance().NewId()) {}

TTimer::Native::~Native() {
    Stop();
}

void TTimer::Native::Start(int milliseconds) {
    interval_ = std::max(milliseconds, static_cast<int>(USER_TIMER_MINIMUM));
    TimerWindow::Instance().Start(id_, static_cast<UINT>(interval_), *this);
    running_ = true;
    lastTick_ = Clock::now();
}

void TTimer::Native::Stop() {
    if (!running_) return;
    TimerWindow::Instance().Stop(id_);
    running_ = false;
}

int TTimer::Native::RemainingTime() const {
    if (!running_) return -1;
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - lastTick_).count();
    // A late tick would leave a negative rest: interval 1000 with 1200 elapsed gives 0, not -200.
    return static_cast<int>(std::clamp<long long>(interval_ - elapsed, 0, interval_));
}

void TTimer::Native::Tick() {
    // Set before the checks, so that a dropped tick also begins a new interval.
    lastTick_ = Clock::now();
    if (ticking_ || !owner_.OnTimer) return;
    ticking_ = true;
    // Clears the flag on an exception too; otherwise the timer would drop its later ticks.
    struct EndTick {
        bool& ticking;
        ~EndTick() { ticking = false; }
    } endTick{ticking_};
    RunHandler(owner_.OnTimer);
}

TTimer::TTimer() : native_(std::make_unique<Native>(*this)) {
    Restart();
}

TTimer::~TTimer() = default;

bool TTimer::Running() const {
    return native_->Running();
}

int TTimer::RemainingTime() const {
    return native_->RemainingTime();
}

void TTimer::Restart() {
    native_->Stop();
    if (enabled_ && interval_ > 0) native_->Start(interval_);
}
