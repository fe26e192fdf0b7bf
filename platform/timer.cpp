#include "platform/timer.h"

#include <string>

#include "platform/exception.h"
#include "platform/handler_guard.h"

TTimer::TTimer() {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (OnTimer) RunHandler(OnTimer);
    });
    Restart();
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Restart();
}

void TTimer::SetInterval(int milliseconds) {
    if (milliseconds < 0) {
        throw Exception("A timer interval cannot be negative: " + std::to_string(milliseconds) +
                        " ms.");
    }
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    Restart();
}

void TTimer::Restart() {
    timer_.stop();
    if (enabled_ && interval_ > 0) timer_.start(interval_);
}
