#include "fireworks/particles.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr float kLongLife = 1e6f;
constexpr float kLargeSize = 1e6f;

struct DeathCase {
    std::string name;
    bool shell;
    TVector position;
    TVector velocity;
    float size;
    float life;
    int dyingStep;  // the first Step that returns false

    friend void PrintTo(const DeathCase& c, std::ostream* os) { *os << c.name; }
};

// Steps a point until it dies, checking that every earlier step reported it
// alive; returns the number of the dying step and leaves the point as it is.
template <typename Point>
int StepsUntilDeath(Point& point, int limit) {
    for (int step = 1; step <= limit; ++step) {
        if (!point.Step()) return step;
    }
    return 0;
}

class PointDeath : public testing::TestWithParam<DeathCase> {};

TEST_P(PointDeath, DiesOnTheExpectedStep) {
    const DeathCase& c = GetParam();
    const int limit = c.dyingStep + 10;
    if (c.shell) {
        TShell shell;
        shell.Init(c.position, c.velocity, c.size, c.life);
        EXPECT_EQ(StepsUntilDeath(shell, limit), c.dyingStep);
        EXPECT_EQ(shell.size, c.size);
    } else {
        TParticle spark;
        spark.Init(c.position, c.velocity, c.size, c.life);
        EXPECT_EQ(StepsUntilDeath(spark, limit), c.dyingStep);
    }
}

INSTANTIATE_TEST_SUITE_P(
    StepRules, PointDeath,
    testing::Values(
        // Life 700 is 10 after 23 steps and -20 after the 24th.
        DeathCase{"SparkLife700", false, {0, 0}, {0, 0}, 4.0f, 700.0f, 24},
        DeathCase{"SparkLife1399_99", false, {0, 0}, {0, 0}, 4.0f, 1399.99f, 47},
        DeathCase{"SparkLifeExactlyZero", false, {0, 0}, {0, 0}, 4.0f, 60.0f, 2},
        DeathCase{"SparkSizeBelowZero", false, {0, 0}, {0, 0}, 0.04f, kLongLife, 1},
        // 0.05 is no float, so a float size of 0.05 keeps a sliver above 0.
        DeathCase{"SparkSizeNearlyZeroLives", false, {0, 0}, {0, 0}, 0.05f, kLongLife, 2},
        DeathCase{"ShellReachesY100", true, {0, 110}, {0, -10}, 7.0f, kLongLife, 1},
        DeathCase{"ShellSlowsToMinus2", true, {0, 1000}, {0, -2.25f}, 7.0f, kLongLife, 1},
        DeathCase{"ShellFromMinus15", true, {0, 10000}, {0, -15}, 7.0f, kLongLife, 52},
        DeathCase{"ShellFromMinus20", true, {0, 10000}, {0, -20}, 7.0f, kLongLife, 72},
        DeathCase{"ShellLifeExactlyZero", true, {0, 10000}, {0, -20}, 7.0f, 90.0f, 3}),
    [](const testing::TestParamInfo<DeathCase>& info) { return info.param.name; });

TEST(SparkStep, LongestLifeEndsWithSizeLeft) {
    TParticle spark;
    spark.Init({0, 0}, {0, 0}, 4.0f, 1399.99f);
    StepsUntilDeath(spark, 100);
    EXPECT_NEAR(spark.size, 1.65f, 1e-5f);
    // 47 double subtractions of 0.05, each result stored as a float.
    EXPECT_EQ(spark.size, 0x1.a6668cp+0f);
    EXPECT_LT(spark.life, 0.0f);
}

// Position moves by the velocity from before the step's gravity; vx stays.
template <typename Point>
void ExpectFallFromRest() {
    Point point;
    point.Init({10, 10}, {0, 0}, kLargeSize, kLongLife);
    const std::vector<TVector> expected = {{10, 10}, {10, 10.25f}, {10, 10.75f}};
    for (const TVector& at : expected) {
        point.Step();
        EXPECT_EQ(point.x, at.x);
        EXPECT_EQ(point.y, at.y);
    }
    EXPECT_EQ(point.vy, 0.75f);

    point.Init({0, 0}, {-3.37f, 0}, kLargeSize, kLongLife);
    for (int step = 0; step < 50; ++step) point.Step();
    EXPECT_EQ(point.vx, -3.37f);
}

TEST(PointStep, SparkFallsFromRest) {
    ExpectFallFromRest<TParticle>();
}
TEST(PointStep, ShellFallsFromRest) {
    ExpectFallFromRest<TShell>();
}

}  // namespace
