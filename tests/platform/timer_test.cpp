#include "platform/timer.h"

#include <gtest/gtest.h>

#include <QThread>

#include "platform/exception.h"
#include "shown_form.h"

namespace {

TEST(Timer, RunsOnlyWhileEnabledWithAnIntervalAboveZero) {
    struct Case {
        bool enabled;
        int interval;
        bool running;
    };
    const Case cases[] = {{true, 30, true}, {false, 30, false}, {true, 0, false}};
    for (const Case& c : cases) {
        TTimer timer;
        timer.SetEnabled(c.enabled);
        timer.SetInterval(c.interval);
        EXPECT_EQ(timer.Running(), c.running) << c.enabled << " " << c.interval;
    }
}

TEST(Timer, AChangeStartsAFullIntervalAndTheSameValueChangesNothing) {
    // The checks only need the sleeps to last at least as long as asked.
    constexpr int kInterval = 10000;
    constexpr int kWait = 400;
    TTimer timer;
    timer.SetInterval(kInterval);
    QThread::msleep(kWait);

    timer.SetInterval(kInterval);
    timer.SetEnabled(true);
    EXPECT_LE(timer.RemainingTime(), kInterval - kWait) << "setting the same values restarted it";

    timer.SetInterval(kInterval + 1);
    EXPECT_GT(timer.RemainingTime(), kInterval - kWait);

    QThread::msleep(kWait);
    timer.SetEnabled(false);
    timer.SetEnabled(true);
    EXPECT_GT(timer.RemainingTime(), kInterval - kWait);
}

TEST(Timer, TicksRunOnTimer) {
    TTimer timer;
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    timer.SetInterval(1);
    EXPECT_TRUE(ProcessEventsUntil([&] { return ticks >= 3; }));
}

TEST(Timer, ANegativeIntervalIsRefused) {
    TTimer timer;
    timer.SetInterval(30);
    EXPECT_THROW(timer.SetInterval(-1), Exception);
    EXPECT_EQ(timer.Interval(), 30);
    EXPECT_TRUE(timer.Running());
}

}  // namespace
