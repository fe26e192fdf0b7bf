/*
 * Runs TTimer on a QTimer: Restart alone starts and stops it, and each timeout calls OnTimer, if
 * set, through RunHandler.
 */
#include "platform/timer.h"

#include <QTimer>

#include "platform/handler_guard.h"

class TTimer::Native {
public:
    QTimer timer;
};

TTimer::TTimer() : native_(std::make_unique<Native>()) {
    native_->timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&native_->timer, &QTimer::timeout, [this] {
        if (OnTimer) RunHandler(OnTimer);
    });
    Restart();
}

TTimer::~TTimer() = default;

bool TTimer::Running() const {
    return native_->timer.isActive();
}

int TTimer::RemainingTime() const {
    return native_->timer.remainingTime();
}

void TTimer::Restart() {
    native_->timer.stop();
    // An interval of 0 must not reach QTimer, which would then fire on every pass of the event
    // loop.
    if (enabled_ && interval_ > 0) native_->timer.start(interval_);
}
