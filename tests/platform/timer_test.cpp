#include "platform/timer.h"

#include <gtest/gtest.h>

namespace {

// Qt keeps an interval of one millisecond as it is (Windows raises it to 10).
TEST(Timer, KeepsAnIntervalOfOneMillisecond) {
    TTimer timer;
    timer.SetInterval(1);
    EXPECT_LE(timer.RemainingTime(), 1);
}

}  // namespace
