/*
 * Checks and stores a timer's settings, and calls Restart only when a value has really changed.
 */
#include "platform/timer.h"

#include <string>

#include "platform/exception.h"

void TTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Restart();
}

void TTimer::SetInterval(int milliseconds) {
    if (milliseconds < 0) {
        // Thrown before anything is stored, so the old interval stays in force.
        throw Exception("A timer interval cannot be negative: " + std::to_string(milliseconds) +
                        " ms.");
    }
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    Restart();
}
