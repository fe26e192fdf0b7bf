/*
 * Tests a timer's state through its getters and its ticks through the event loop. Ticks arrive
 * only while events are handled, either by ProcessEventsUntil or by the loop of an open message
 * box, which a ModalBoxCloser ends.
 */
#include "platform/timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "modal_box_closer.h"
#include "platform/application.h"
#include "platform/exception.h"
#include "window_test_support.h"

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
        // A timer that is not running reports -1 as its remaining time, and a running one does
        // not.
        EXPECT_EQ(timer.RemainingTime() == -1, !c.running) << c.enabled << " " << c.interval;
    }
}

TEST(Timer, AChangeStartsAFullIntervalAndTheSameValueChangesNothing) {
    // The checks only need the sleeps to last at least as long as asked.
    constexpr int kInterval = 10000;
    constexpr int kWait = 400;
    TTimer timer;
    timer.SetInterval(kInterval);
    std::this_thread::sleep_for(std::chrono::milliseconds(kWait));

    timer.SetInterval(kInterval);
    timer.SetEnabled(true);
    // After 400 ms at most 9600 of the 10000 ms are left, unless setting the same values began a
    // new interval.
    EXPECT_LE(timer.RemainingTime(), kInterval - kWait) << "setting the same values restarted it";

    timer.SetInterval(kInterval + 1);
    EXPECT_GT(timer.RemainingTime(), kInterval - kWait);

    std::this_thread::sleep_for(std::chrono::milliseconds(kWait));
    timer.SetEnabled(false);
    timer.SetEnabled(true);
    EXPECT_GT(timer.RemainingTime(), kInterval - kWait);
}

TEST(Timer, TicksRunOnTimerUntilTheTimerStops) {
    TTimer timer;
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    timer.SetInterval(1);
    ASSERT_TRUE(ProcessEventsUntil([&] { return ticks >= 3; }));

    timer.SetEnabled(false);
    const int stoppedAt = ticks;
    // Stopping also takes back a tick already queued.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
    // Serves as a pause of 100 ms in which events are still handled; a plain sleep would give a
    // queued tick no chance to show up.
    ProcessEventsUntil([&] { return std::chrono::steady_clock::now() > deadline; });
    EXPECT_EQ(ticks, stoppedAt);
}

TEST(Timer, TicksGoOnWhileAMessageBoxIsOpen) {
    TTimer timer;
    int ticks = 0;
    int ticksUnderBox = 0;
    timer.OnTimer = [&] {
        ++ticks;
        if (ModalBoxCloser::BoxOpen()) ++ticksUnderBox;
    };
    timer.SetInterval(10);
    ModalBoxCloser closer;
    // The box stays open until three ticks have come under it, so MessageBox returns only if the
    // timer goes on.
    closer.CloseWhen([&] { return ticksUnderBox >= 3; });

    Application->MessageBox("Ждём", "Таймер", MB_OK);

    EXPECT_GE(ticksUnderBox, 3);
    EXPECT_EQ(closer.boxes().size(), 1u);
}

TEST(Timer, DoesNotTickIntoItsOwnHandlerWhileThatShowsABox) {
    TTimer boxing;
    TTimer other;
    int boxingTicks = 0;
    int otherTicks = 0;
    boxing.OnTimer = [&] {
        if (++boxingTicks == 1) Application->MessageBox("Ждём", "Таймер", MB_OK);
    };
    other.OnTimer = [&] { ++otherTicks; };
    boxing.SetInterval(10);
    other.SetInterval(10);
    // Starts at a value no count can have, so a box that was never noted cannot pass for one tick.
    int boxingTicksUnderBox = -1;
    ModalBoxCloser closer([&](const SeenBox&) { boxingTicksUnderBox = boxingTicks; });
    // The other timer has the same interval and acts as the clock: five of its ticks leave time
    // for the first to tick again if it could.
    closer.CloseWhen([&] { return otherTicks >= 5; });

    ASSERT_TRUE(ProcessEventsUntil([&] { return boxingTicks >= 2; })) << "it ticks again after";
    EXPECT_EQ(boxingTicksUnderBox, 1) << "no tick while its handler's box was open";
    EXPECT_EQ(closer.boxes().size(), 1u);
}

TEST(Timer, ANegativeIntervalIsRefused) {
    TTimer timer;
    timer.SetInterval(30);
    EXPECT_THROW(timer.SetInterval(-1), Exception);
    // The refused call must leave the earlier interval in force and the timer running.
    EXPECT_EQ(timer.Interval(), 30);
    EXPECT_TRUE(timer.Running());
}

}  // namespace
