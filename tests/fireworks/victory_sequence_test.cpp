#include "fireworks/victory_sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "doomed_shell.h"
#include "fireworks/fireworks_config.h"
#include "fireworks/particle_system.h"
#include "recording_victory_window.h"
#include "scripted_random.h"

namespace {

constexpr int kOuterHeight = 480;
const std::string kSky = "Fill 003000";
const std::string kSkyRect = "FillRect 0 0 720 500";  // the fake window's outer size

// Every spark draw 123457 gives velocity (-0.43, -0.43), size 4.57.
constexpr std::int32_t kSparkDraw = 123457;

std::string FillOf(TColor color) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%06X", static_cast<unsigned>(color));
    return std::string("Fill ") + hex;
}

class VictorySequenceTest : public testing::Test {
protected:
    VictorySequenceTest() { PrepareFireworks(fireworks, kOuterHeight); }

    // A shell of zero-width ranges that dies on its first step.
    void LaunchDoomedShell(TVector position, TVector velocity) {
        fireworks.Setup(config.sparkRanges, DoomedShell(position, velocity));
        fireworks.Launch(1);
        fireworks.Setup(config.sparkRanges, config.shellRanges);
    }

    const TFireworksConfig config = FireworksConfiguration(kOuterHeight);
    RecordingVictoryWindow window;
    TParticleSystem fireworks;
    TVictorySequence sequence{window, fireworks};
    ScriptedRandom random;
};

TEST_F(VictorySequenceTest, PrepareResetsFadeAndLaunchesFromOuterHeight) {
    fadeLevel = 3;
    PrepareFireworks(fireworks, 517);
    EXPECT_EQ(fadeLevel, 128);
    EXPECT_EQ(fireworks.shellRanges().y.low, 517.0f);
    EXPECT_EQ(fireworks.shellRanges().y.high, 517.0f);
}

TEST_F(VictorySequenceTest, StartVictoryShowsLabelAndStartsFade) {
    fadeLevel = 3;
    sequence.StartVictory();
    EXPECT_EQ(fadeLevel, 128);
    EXPECT_EQ(window.Take(), (std::vector<std::string>{"Win_lbl shown", "Enable Fade_Timer"}));
}

TEST_F(VictorySequenceTest, FadeTakes112TicksThenStartsFireworks) {
    sequence.StartVictory();
    window.Take();
    std::vector<std::string> colors;
    for (int tick = 1; tick < 112; ++tick) {
        sequence.Fade_TimerTimer();
        const std::vector<std::string> calls = window.Take();
        ASSERT_EQ(calls.size(), 1u) << "tick " << tick;
        colors.push_back(calls[0]);
    }
    EXPECT_EQ(colors.front(), "Color 007F00");
    EXPECT_EQ(colors.back(), "Color 001100");
    EXPECT_EQ(fadeLevel, 17);

    sequence.Fade_TimerTimer();
    EXPECT_EQ(window.Take(),
              (std::vector<std::string>{"Color 001000", "Disable Fade_Timer", "Win_lbl hidden",
                                        "Enable ShellTimer", "Interval ShellTimer 1"}));
    EXPECT_EQ(random.draws(), 0);
}

struct LaunchCase {
    std::string name;
    std::int32_t countDraw;
    std::int32_t intervalDraw;
    std::size_t shells;
    int interval;
    friend void PrintTo(const LaunchCase& c, std::ostream* os) { *os << c.name; }
};

class ShellTimerTest : public VictorySequenceTest,
                       public testing::WithParamInterface<LaunchCase> {};

// Draws come as the count, each shell's x, vx, vy and life, then the
// interval; shell k is scripted to start at x = 150 + k.
TEST_P(ShellTimerTest, LaunchesThenKeepsSalutRunningAndSetsNextLaunch) {
    const LaunchCase& c = GetParam();
    random.Push(c.countDraw);
    for (std::size_t k = 0; k < c.shells; ++k) random.Push({std::int32_t(k * 100), 0, 0, 0});
    random.Push(c.intervalDraw);
    sequence.ShellTimerTimer();
    EXPECT_EQ(random.remaining(), 0u);
    ASSERT_EQ(fireworks.shells().size(), c.shells);
    for (std::size_t k = 0; k < c.shells; ++k)
        EXPECT_EQ(fireworks.shells()[k].x, 150.0f + static_cast<float>(k));
    EXPECT_EQ(window.Take(),
              (std::vector<std::string>{"Enable SalutTimer",
                                        "Interval ShellTimer " + std::to_string(c.interval)}));
}

INSTANTIATE_TEST_SUITE_P(Launches, ShellTimerTest,
                         testing::Values(LaunchCase{"OneShellSoonest", 0, 0, 1, 200},
                                         LaunchCase{"TwoShellsLatest", 2147483647, 999, 2, 1199},
                                         LaunchCase{"ThreeShellsIntervalWraps", 5, 1000, 3, 200}),
                         [](const testing::TestParamInfo<LaunchCase>& info) {
                             return info.param.name;
                         });

TEST_F(VictorySequenceTest, EmptySkyIsStillFilled) {
    sequence.SalutTimerTimer();
    EXPECT_EQ(window.Take(), (std::vector<std::string>{kSky, kSkyRect, "EndFrame"}));
}

// The frame shows the state before the step: the dying shell is drawn one
// last time, and its sparks appear in the next frame at the burst point.
TEST_F(VictorySequenceTest, FrameShowsStateBeforeUpdate) {
    random.SetFallback(kSparkDraw);
    fireworks.Explode(2, {50.5f, 60.5f});
    LaunchDoomedShell({200.75f, 300.5f}, {1, -10});

    sequence.SalutTimerTimer();
    EXPECT_EQ(window.Take(),
              (std::vector<std::string>{kSky, kSkyRect, "Fill 000080", "Ellipse 50 60 55 65",
                                        "Fill 008000", "Ellipse 50 60 55 65", "Fill FFFFFF",
                                        "Ellipse 200 300 207 307", "EndFrame"}));
    EXPECT_TRUE(fireworks.shells().empty());

    sequence.SalutTimerTimer();
    const std::vector<std::string> calls = window.Take();
    ASSERT_EQ(calls.size(), 2u + 2u * (2u + kSparksPerBurst) + 1u);
    // The two old sparks have taken a step and shrunk.
    EXPECT_EQ(calls[3], "Ellipse 50 60 54 64");
    for (std::size_t i = 2; i < 2u + kSparksPerBurst; ++i)
        ASSERT_EQ(calls[2 + 2 * i + 1], "Ellipse 201 290 206 295") << "spark " << i;
    EXPECT_EQ(calls.back(), "EndFrame");
}

// Coordinates truncate toward zero, after x + size is summed in float.
TEST_F(VictorySequenceTest, SparkBoxTruncatesTowardZero) {
    random.SetFallback(kSparkDraw);
    fireworks.Explode(1, {-3.5f, -0.25f});
    sequence.SalutTimerTimer();
    EXPECT_EQ(window.Take()[3], "Ellipse -3 0 1 4");
}

// A player who asked for less motion sees the fade as usual, then one still
// sky with the sparks of a burst on it, drawn once: no timer runs on, no
// shell is launched. Only a paint of the table over it has SalutTimer draw
// the same sky once more; after the end of the fireworks a paint is just
// the table's.
TEST_F(VictorySequenceTest, LessMotionShowsAStillSkyWithSparks) {
    const SeededRandom seeded(1765800000);
    window.reducedMotion = true;
    sequence.StartVictory();
    for (int tick = 0; tick < 112; ++tick) sequence.Fade_TimerTimer();
    const std::vector<std::string> calls = window.Take();
    const auto hidden = std::find(calls.begin(), calls.end(), "Win_lbl hidden");
    ASSERT_NE(hidden, calls.end());
    ASSERT_GT(calls.end() - hidden, 2);
    const std::vector<std::string> frame(hidden + 1, calls.end());
    EXPECT_EQ(frame.front(), kSky);
    EXPECT_EQ(frame.back(), "EndFrame");
    const auto points = std::count_if(frame.begin(), frame.end(), [](const std::string& call) {
        return call.rfind("Ellipse ", 0) == 0;
    });
    EXPECT_GE(points, kSparksPerBurst) << "the sparks of a burst";
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& call) { return call.rfind("Enable ", 0) == 0; }),
              1)
        << "only the fade's timer was started";

    for (int paint = 0; paint < 2; ++paint) {
        sequence.TablePainted();
        EXPECT_EQ(window.Take(), std::vector<std::string>{"Enable SalutTimer"});
        sequence.SalutTimerTimer();
        std::vector<std::string> redrawn = window.Take();
        ASSERT_FALSE(redrawn.empty());
        EXPECT_EQ(redrawn.back(), "Disable SalutTimer");
        redrawn.pop_back();
        EXPECT_EQ(redrawn, frame) << "the sky stands still";
    }

    sequence.EndFireworks();
    sequence.TablePainted();
    EXPECT_TRUE(window.Take().empty());
}

std::vector<std::string> SparkFills(const std::vector<std::string>& calls) {
    std::vector<std::string> fills;
    for (std::size_t i = 2; i + 1 < calls.size(); i += 2) fills.push_back(calls[i]);
    return fills;
}

TEST_F(VictorySequenceTest, SparkColourFollowsItsIndex) {
    random.SetFallback(kSparkDraw);
    TRangeSet lastTick = config.sparkRanges;
    lastTick.life = {30, 30};
    fireworks.Setup(lastTick, config.shellRanges);
    fireworks.Explode(1, {10, 10});
    fireworks.Setup(config.sparkRanges, config.shellRanges);
    fireworks.Explode(16, {10, 10});

    std::vector<std::string> expected;
    for (std::size_t i = 0; i < 17; ++i) expected.push_back(FillOf(sparkColors[i % 15]));
    sequence.SalutTimerTimer();
    EXPECT_EQ(SparkFills(window.Take()), expected);

    // The first spark has died: every other one moves down an index and takes
    // that index's colour, so the last one turns from green to maroon.
    expected.pop_back();
    sequence.SalutTimerTimer();
    const std::vector<std::string> fills = SparkFills(window.Take());
    EXPECT_EQ(fills, expected);
    EXPECT_EQ(fills.back(), "Fill 000080");
}

}  // namespace
