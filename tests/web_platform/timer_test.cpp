#include "platform/timer.h"

#include <gtest/gtest.h>

#include "event_wait.h"

// The page's interval timer ticks while enabled, and not once stopped.
TEST(WebTimer, TicksWhileEnabled) {
    TTimer timer;
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    timer.SetInterval(5);
    EXPECT_TRUE(timer.Running());
    EXPECT_LE(timer.RemainingTime(), 5);
    ASSERT_TRUE(WaitForEvents([&] { return ticks >= 3; }));
    timer.SetEnabled(false);
    EXPECT_FALSE(timer.Running());
    EXPECT_EQ(timer.RemainingTime(), -1);
    const int stoppedAt = ticks;
    WaitForEvents([] { return false; }, 30);
    EXPECT_EQ(ticks, stoppedAt);
}

// A timer destroyed while running is stopped: no tick reaches freed memory.
TEST(WebTimer, DestroyedTimerStops) {
    int ticks = 0;
    {
        TTimer timer;
        timer.OnTimer = [&] { ++ticks; };
        timer.SetInterval(1);
    }
    WaitForEvents([] { return false; }, 20);
    EXPECT_EQ(ticks, 0);
}
