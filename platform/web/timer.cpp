/*
 * Drives OnTimer from a page interval timer and notes when the current interval began, from which
 * the remaining time is computed. Restart stops the old page timer before it starts another.
 */
#include "platform/timer.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>

#include "platform/handler_guard.h"
#include "platform/web/page.h"
#include "platform/web/timer_native.h"

void TTimer::Native::Fired() {
    intervalStart = emscripten_get_now();
    if (inHandler || !timer.OnTimer) return;
    // The handler may destroy this object, so a copy of the shared flag is kept to tell whether
    // inHandler still exists.
    const std::shared_ptr<bool> stillAlive = alive;
    inHandler = true;
    try {
        RunHandler(timer.OnTimer);
    } catch (...) {
        if (*stillAlive) inHandler = false;
        throw;
    }
    if (*stillAlive) inHandler = false;
}

TTimer::TTimer() : native_(std::make_unique<Native>(*this)) {
    Restart();
}

TTimer::~TTimer() {
    if (native_->id != 0) orlena_timer_stop(native_->id);
}

bool TTimer::Running() const {
    return native_->id != 0;
}

int TTimer::RemainingTime() const {
    if (native_->id == 0) return -1;
    const double elapsed = emscripten_get_now() - native_->intervalStart;
    // An interval of 1000 with 250.4 ms elapsed gives 750; a late tick gives 0.
    return static_cast<int>(std::ceil(std::max(0.0, interval_ - elapsed)));
}

void TTimer::Restart() {
    if (native_->id != 0) orlena_timer_stop(native_->id);
    native_->id = 0;
    if (!enabled_ || interval_ <= 0) return;
    native_->intervalStart = emscripten_get_now();
    native_->id = orlena_timer_start(native_.get(), interval_);
}
