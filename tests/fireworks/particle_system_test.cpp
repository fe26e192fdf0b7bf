/*
 * Checks how a particle system turns integer draws into shells and sparks: the scaling of a draw
 * into a range, the elliptical bound on spark velocity, and the order in which Launch and Explode
 * consume draws. ScriptedRandom supplies the draws, which the functions under test read through
 * the program's shared source rather than an argument. Draw counts are checked beside the results,
 * because an extra or missing draw would shift the ones after it. Floats are compared exactly, so
 * a change in rounding fails a test too.
 */
#include "fireworks/particle_system.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "fireworks/fireworks_config.h"
#include "scripted_random.h"

namespace {

constexpr int kOuterHeight = 480;

TParticleSystem ConfiguredSystem() {
    const TFireworksConfig config = FireworksConfiguration(kOuterHeight);
    TParticleSystem system;
    // Spark ranges go first and shell ranges second; both have the same type, so swapped arguments
    // would still compile.
    system.Setup(config.sparkRanges, config.shellRanges);
    return system;
}

struct RangeCase {
    std::string name;
    TRange range;
    // Empty when the range must not draw at all; the test then expects a draw count of 0.
    std::optional<std::int32_t> draw;
    float expected;

    // GoogleTest finds this overload by argument-dependent lookup and prints the case name instead
    // of the bytes of the struct.
    friend void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }
};

class RandomInRangeTest : public testing::TestWithParam<RangeCase> {};

TEST_P(RandomInRangeTest, GivesGridValueFromLow) {
    const RangeCase& c = GetParam();
    ScriptedRandom random;
    if (c.draw) random.Push(*c.draw);
    EXPECT_EQ(TParticleSystem::RandomInRange(c.range), c.expected);
    EXPECT_EQ(random.draws(), c.draw ? 1 : 0);
}

// A draw is reduced modulo the width in hundredths and added to the low end. For {4, 6} the grid
// has 200 steps, so 199 gives 4 + 1.99 = 5.99, 200 wraps to 4.0, and 2147483647 leaves 47, hence
// 4.47.
INSTANTIATE_TEST_SUITE_P(
    Ranges, RandomInRangeTest,
    testing::Values(RangeCase{"ZeroWidthDrawsNothing", {7, 7}, std::nullopt, 7.0f},
                    RangeCase{"SizeLow", {4, 6}, 0, 4.0f},
                    RangeCase{"SizeHigh", {4, 6}, 199, 5.99f},
                    RangeCase{"SizeWrapsAtWidth", {4, 6}, 200, 4.0f},
                    RangeCase{"SizeLargestDraw", {4, 6}, 2147483647, 4.47f},
                    RangeCase{"LifeLow", {700, 1400}, 0, 700.0f},
                    RangeCase{"LifeHigh", {700, 1400}, 69999, 1399.99f},
                    RangeCase{"ClimbLow", {-20, -15}, 0, -20.0f},
                    RangeCase{"ClimbHigh", {-20, -15}, 499, -15.01f},
                    RangeCase{"SpeedLow", {-5, 5}, 0, -5.0f},
                    RangeCase{"SpeedMiddleIsZero", {-5, 5}, 500, 0.0f},
                    RangeCase{"SpeedHigh", {-5, 5}, 999, 4.99f}),
    [](const testing::TestParamInfo<RangeCase>& info) { return info.param.name; });

std::vector<float> BoundFields(const TVelocityBound& b) {
    return {b.semiX,        b.semiXSq,    b.semiY,        b.semiYSq,  b.negCenterY,
            b.negCenterYSq, b.negCenterX, b.negCenterXSq, b.constTerm};
}

TEST(ComputeEllipse, ConfiguredRangesGiveCircleOfRadius5) {
    // With the centre at the origin, only the product of the squared half-axes is left in the
    // constant term: -(25 * 25) = -625.
    EXPECT_EQ(BoundFields(ConfiguredSystem().velocityBound()),
              (std::vector<float>{5, 25, 5, 25, 0, 0, 0, 0, -625}));
}

// vx (0, 10) and vy (-10, 2): the bound is centred at (5, -4), the middle
// of the box the two ranges span.
TRangeSet OffCentreSparkRanges() {
    TRangeSet ranges;
    ranges.vx = {0, 10};
    ranges.vy = {-10, 2};
    return ranges;
}

TEST(ComputeEllipse, OffCentreRangesCentreTheBoundInTheirBox) {
    TParticleSystem system;
    system.Setup(OffCentreSparkRanges(), {});
    // The constant term is 36 * 25 + 25 * 16 - 25 * 36 = 400. It is positive because the origin
    // lies outside this ellipse.
    EXPECT_EQ(BoundFields(system.velocityBound()),
              (std::vector<float>{5, 25, 6, 36, 4, 16, -5, 25, 400}));
}

struct ClampCase {
    std::string name;
    bool offCentre;
    TVector velocity;
    std::optional<std::int32_t> factorDraw;  // drawn only when v is replaced
    TVector expected;

    friend void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.name; }
};

class ClampVelocityTest : public testing::TestWithParam<ClampCase> {};

// Expected values are exact: every product and sum rounded to float on its
// own. Several of them change by an ulp, or flip between kept and replaced,
// when a multiply and an add are fused.
TEST_P(ClampVelocityTest, KeepsOrReplacesVelocity) {
    const ClampCase& c = GetParam();
    TParticleSystem system = ConfiguredSystem();
    // A second Setup replaces the bound of the first. Only spark velocities matter here, so the
    // shell ranges are left at their defaults.
    if (c.offCentre) system.Setup(OffCentreSparkRanges(), {});
    ScriptedRandom random;
    if (c.factorDraw) random.Push(*c.factorDraw);
    // ClampVelocity rewrites its argument in place, so it gets a copy of the constant case data.
    TVector velocity = c.velocity;
    system.ClampVelocity(velocity);
    EXPECT_EQ(velocity.x, c.expected.x);
    EXPECT_EQ(velocity.y, c.expected.y);
    EXPECT_EQ(random.draws(), c.factorDraw ? 1 : 0);
}

// A velocity beyond the bound is moved along its line through the origin onto the bound, then
// multiplied by (draw % 100) / 100. (4.99, 4.99) meets the circle at 5 / sqrt(2), about 3.536, on
// each axis; a draw of 50 or 250 halves that to about 1.768. Off centre the line still runs
// through the origin, not the centre: (9, 0) meets the ellipse at x of about 8.727, and 50 gives
// about 4.363.
INSTANTIATE_TEST_SUITE_P(
    Bound, ClampVelocityTest,
    testing::Values(
        ClampCase{"Inside", false, {-3.5f, 3.5f}, std::nullopt, {-3.5f, 3.5f}},
        ClampCase{"OnCircleVertical", false, {0, -5}, std::nullopt, {0, -5}},
        ClampCase{"Zero", false, {0, 0}, std::nullopt, {0, 0}},
        ClampCase{"OnCircle3_4", false, {-3, -4}, std::nullopt, {-3, -4}},
        ClampCase{"OnCircle4_8_1_4", false, {-4.8f, -1.4f}, std::nullopt, {-4.8f, -1.4f}},
        ClampCase{"Corner", false, {4.99f, 4.99f}, 50, {0x1.c48c6p+0f, 0x1.c48c6p+0f}},
        ClampCase{"FactorWrapsAt100", false, {4.99f, 4.99f}, 250, {0x1.c48c6p+0f, 0x1.c48c6p+0f}},
        ClampCase{"ZeroFactor", false, {4.99f, 4.99f}, 0, {0, 0}},
        ClampCase{"LowCorner", false, {-5, -4.99f}, 50, {-0x1.c50048p+0f, -0x1.c41858p+0f}},
        ClampCase{"VerticalBelow", false, {0, 6}, 99, {0, 0x1.3cccccp+2f}},
        ClampCase{"VerticalAbove", false, {0, -7}, 40, {0, -2}},
        ClampCase{"OffCentreInside", true, {1, -1}, std::nullopt, {1, -1}},
        ClampCase{"OffCentreBeyond", true, {9, 0}, 50, {0x1.1741c8p+2f, 0}}),
    [](const testing::TestParamInfo<ClampCase>& info) { return info.param.name; });

TEST(Launch, NoCountAddsAndDrawsNothing) {
    TParticleSystem system = ConfiguredSystem();
    ScriptedRandom random;
    system.Launch(0);
    system.Launch(-3);
    EXPECT_TRUE(system.shells().empty());
    EXPECT_EQ(random.draws(), 0);
}

TEST(Launch, DrawsXYVelocityThenLifeBeforeSize) {
    TRangeSet shellRanges;
    shellRanges.x = {0, 10};
    shellRanges.y = {0, 10};
    shellRanges.vx = {0, 10};
    shellRanges.vy = {0, 10};
    shellRanges.size = {0, 10};
    shellRanges.life = {0, 10};
    TParticleSystem system;
    system.Setup(FireworksConfiguration(kOuterHeight).sparkRanges, shellRanges);
    // The ranges are equally wide and the draws all differ, so each field shows which draw it
    // received: life takes the fifth and size the sixth.
    ScriptedRandom random({1, 2, 3, 4, 5, 6});
    system.Launch(1);
    ASSERT_EQ(system.shells().size(), 1u);
    const TShell& shell = system.shells()[0];
    const std::vector<float> fields = {shell.x,  shell.y,    shell.vx,
                                       shell.vy, shell.life, shell.size};
    EXPECT_EQ(fields, (std::vector<float>{0.01f, 0.02f, 0.03f, 0.04f, 0.05f, 0.06f}));
}

TEST(Launch, ConfiguredShellTakesFourDrawsAndStartsAtTheLaunchLine) {
    TParticleSystem system = ConfiguredSystem();
    // Each shell consumes x, vx, vy and life; y and size have zero width and take nothing. The
    // first x is 150 + 299.99 = 449.99.
    ScriptedRandom random({29999, 399, 0, 99999, 0, 0, 499, 0});
    system.Launch(2);
    EXPECT_EQ(random.draws(), 8);
    ASSERT_EQ(system.shells().size(), 2u);
    const TShell& first = system.shells()[0];
    EXPECT_EQ(first.x, 449.99f);
    EXPECT_EQ(first.y, static_cast<float>(kOuterHeight));
    EXPECT_EQ(first.vx, 1.99f);
    EXPECT_EQ(first.vy, -20.0f);
    EXPECT_EQ(first.life, 1999.99f);
    EXPECT_EQ(first.size, 7.0f);
    EXPECT_EQ(system.shells()[1].vy, -15.01f);
}

TEST(Explode, DrawsVelocityFactorSizeLifePerSpark) {
    TParticleSystem system = ConfiguredSystem();
    // A spark inside the bound (no factor), then one beyond it.
    ScriptedRandom random({500, 600, 150, 69999, 999, 999, 50, 0, 0});
    // The first spark uses four draws: vx, vy, size and life. The second starts at (4.99, 4.99),
    // so its factor, 50, is drawn between vy and size, which makes nine in total.
    system.Explode(2, {320.5f, 200.25f});
    EXPECT_EQ(random.draws(), 9);
    ASSERT_EQ(system.particles().size(), 2u);
    const TParticle& inside = system.particles()[0];
    EXPECT_EQ(inside.x, 320.5f);
    EXPECT_EQ(inside.y, 200.25f);
    EXPECT_EQ(inside.vx, 0.0f);
    EXPECT_EQ(inside.vy, 1.0f);
    EXPECT_EQ(inside.size, 5.5f);
    EXPECT_EQ(inside.life, 1399.99f);
    const TParticle& clamped = system.particles()[1];
    EXPECT_EQ(clamped.vx, 0x1.c48c6p+0f);
    EXPECT_EQ(clamped.vy, 0x1.c48c6p+0f);
    EXPECT_EQ(clamped.size, 4.0f);
    EXPECT_EQ(clamped.life, 700.0f);
}

TEST(Explode, NoCountAddsAndDrawsNothing) {
    TParticleSystem system = ConfiguredSystem();
    ScriptedRandom random;
    system.Explode(0, {1, 1});
    system.Explode(-1, {1, 1});
    EXPECT_TRUE(system.particles().empty());
    EXPECT_EQ(random.draws(), 0);
}

}  // namespace
