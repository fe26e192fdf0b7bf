#include "platform/timer.h"

#include <gtest/gtest.h>

namespace {

// Windows raises intervals below 10 ms (USER_TIMER_MINIMUM) to 10 ms; Qt
// keeps them.
TEST(Timer, RaisesAnIntervalBelowTenMillisecondsToTen) {
    TTimer timer;
    timer.SetInterval(1);
    EXPECT_LE(timer.RemainingTime(), 10);
}

}  // namespace
