/*
 * Checks what Update does to sparks and shells, first in small scripted scenes and then over a
 * long random run. The scenes pin down the order: existing sparks step before shells, and a dying
 * shell appends a burst that waits for the next Update. The long run drives the system and a
 * simple reference model side by side, each with its own generator from the same seed, and
 * compares them after every tick. Both sides read one shared random source, so it is switched
 * before each of them moves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "doomed_shell.h"
#include "fireworks/fireworks_config.h"
#include "fireworks/particle_system.h"
#include "game/random.h"
#include "scripted_random.h"

namespace {

constexpr int kOuterHeight = 480;

// With every draw 123457 a spark gets velocity (-0.43, -0.43), which lies
// inside the bound, size 4.57 and life 1234.57.
constexpr std::int32_t kSparkDraw = 123457;
// 123457 % 200 = 57 gives the size 4 + 0.57, and 123457 % 70000 = 53457 gives the life 700 +
// 534.57.
constexpr float kDrawnSize = 4.57f;
constexpr float kDrawnLife = 1234.57f;

class UpdateTest : public testing::Test {
protected:
    void LaunchDoomedShell(TVector position, TVector velocity) {
        // Setup changes the ranges but keeps shells already in flight, so a test can call this
        // several times to gather doomed shells.
        system.Setup(config.sparkRanges, DoomedShell(position, velocity));
        system.Launch(1);
    }

    // Checks that `count` sparks from `first` on are a fresh, unstepped burst.
    void ExpectBurstAt(std::size_t first, std::size_t count, TVector at) {
        // Indexes without a bounds check, so callers assert the particle count first. A failing
        // ASSERT leaves this helper only, not the calling test.
        for (std::size_t i = first; i < first + count; ++i) {
            const TParticle& spark = system.particles()[i];
            ASSERT_EQ(spark.x, at.x) << i;
            ASSERT_EQ(spark.y, at.y) << i;
            ASSERT_EQ(spark.size, kDrawnSize) << i;
            ASSERT_EQ(spark.life, kDrawnLife) << i;
        }
    }

    TFireworksConfig config = FireworksConfiguration(kOuterHeight);
    TParticleSystem system;
    ScriptedRandom random;
};

TEST_F(UpdateTest, EmptySystemDoesNothing) {
    system.Setup(config.sparkRanges, config.shellRanges);
    system.Update();
    EXPECT_TRUE(system.particles().empty());
    EXPECT_TRUE(system.shells().empty());
    EXPECT_EQ(random.draws(), 0);
}

TEST_F(UpdateTest, DyingShellBurstsIntoUnsteppedSparksAtItsFinalPosition) {
    random.SetFallback(kSparkDraw);
    // Has to come before Explode, because its Setup is what gives the system its spark ranges.
    LaunchDoomedShell({200, 300}, {1, -10});
    system.Explode(3, {50, 50});
    system.Update();
    EXPECT_TRUE(system.shells().empty());
    ASSERT_EQ(system.particles().size(), 3u + kSparksPerBurst);
    // The three older sparks took one step, which costs 30 life; the new ones behind them keep
    // their full drawn life.
    EXPECT_EQ(system.particles()[0].life, kDrawnLife - 30);
    ExpectBurstAt(3, kSparksPerBurst, {201, 290});
}

TEST_F(UpdateTest, ShellsDyingTogetherBurstHighestIndexFirst) {
    random.SetFallback(kSparkDraw);
    LaunchDoomedShell({200, 300}, {1, -10});
    LaunchDoomedShell({400, 350}, {-1, -10});
    system.Update();
    EXPECT_TRUE(system.shells().empty());
    ASSERT_EQ(system.particles().size(), 2u * kSparksPerBurst);
    // The shell launched second has the higher index, so its burst at (400 - 1, 350 - 10) comes
    // first in the list.
    ExpectBurstAt(0, kSparksPerBurst, {399, 340});
    ExpectBurstAt(kSparksPerBurst, kSparksPerBurst, {201, 290});
}

// A seeded source that counts its draws.
class CountingRandom final : public RandomSource {
public:
    explicit CountingRandom(std::uint32_t seed) : engine_(seed) {}
    std::int32_t Next() override {
        ++draws;
        // Dropping one bit brings the 32-bit output into 0 to 2147483647, so no draw turns
        // negative and the remainders taken from it stay non-negative.
        return static_cast<std::int32_t>(engine_() >> 1);
    }
    long draws = 0;

private:
    std::mt19937 engine_;
};

// The plain way to advance the fireworks: each dead point is erased where
// the pass meets it, from the last index down, and a dead shell bursts
// before it is erased. Update must leave exactly what this leaves.
class OneByOneRemoval {
public:
    // Keeps a reference, so the system must outlive this object. Only its ranges and velocity
    // bound are used, never its points.
    explicit OneByOneRemoval(const TParticleSystem& rules) : rules_(rules) {}

    void Launch(std::int32_t count) {
        const TRangeSet& r = rules_.shellRanges();
        for (std::int32_t i = 0; i < count; ++i) {
            const float x = TParticleSystem::RandomInRange(r.x);
            const float y = TParticleSystem::RandomInRange(r.y);
            const float vx = TParticleSystem::RandomInRange(r.vx);
            const float vy = TParticleSystem::RandomInRange(r.vy);
            // Life is drawn before size, although Init takes them the other way round; the draw
            // order must match Launch for the two streams to agree.
            const float life = TParticleSystem::RandomInRange(r.life);
            const float size = TParticleSystem::RandomInRange(r.size);
            TShell shell;
            shell.Init({x, y}, {vx, vy}, size, life);
            shells.push_back(shell);
        }
    }

    void Update() {
        // Counting down means an erase shifts only points already stepped. The loop also ends
        // cleanly at index 0 with an unsigned counter, and does nothing on an empty list.
        for (std::size_t i = particles.size(); i-- > 0;) {
            if (!particles[i].Step()) particles.erase(particles.begin() + std::ptrdiff_t(i));
        }
        // Runs after the spark loop so that new bursts are not stepped in the tick that creates
        // them.
        for (std::size_t i = shells.size(); i-- > 0;) {
            if (!shells[i].Step()) {
                Explode({shells[i].x, shells[i].y});
                shells.erase(shells.begin() + std::ptrdiff_t(i));
            }
        }
    }

    std::vector<TParticle> particles;
    std::vector<TShell> shells;

private:
    void Explode(TVector at) {
        const TRangeSet& r = rules_.sparkRanges();
        for (std::int32_t i = 0; i < kSparksPerBurst; ++i) {
            // Braces guarantee left-to-right evaluation, so vx is drawn before vy; function call
            // arguments would not promise that order.
            TVector velocity{TParticleSystem::RandomInRange(r.vx),
                             TParticleSystem::RandomInRange(r.vy)};
            rules_.ClampVelocity(velocity);
            const float size = TParticleSystem::RandomInRange(r.size);
            const float life = TParticleSystem::RandomInRange(r.life);
            TParticle spark;
            spark.Init(at, velocity, size, life);
            particles.push_back(spark);
        }
    }

    const TParticleSystem& rules_;
};

// Puts the program's source back however the test ends.
class RestoreRandomSource {
public:
    // SetRandomSource returns the source it replaces, so installing null here is a way to get hold
    // of the previous one.
    RestoreRandomSource() : previous_(SetRandomSource(nullptr)) {}
    ~RestoreRandomSource() { SetRandomSource(previous_); }
    RestoreRandomSource(const RestoreRandomSource&) = delete;
    RestoreRandomSource& operator=(const RestoreRandomSource&) = delete;

private:
    RandomSource* previous_;
};

template <typename Point>
testing::AssertionResult SamePoints(const std::vector<Point>& actual,
                                    const std::vector<Point>& expected) {
    if (actual.size() != expected.size())
        return testing::AssertionFailure()
               << actual.size() << " points, expected " << expected.size();
    for (std::size_t i = 0; i < actual.size(); ++i) {
        const Point& a = actual[i];
        const Point& e = expected[i];
        if (a.x != e.x || a.y != e.y || a.vx != e.vx || a.vy != e.vy || a.size != e.size ||
            a.life != e.life)
            return testing::AssertionFailure() << "point " << i << " differs";
    }
    return testing::AssertionSuccess();
}

TEST(UpdateAgainstOneByOneRemoval, LongRunKeepsSamePointsOrderAndDraws) {
    constexpr std::uint32_t kSeed = 20240611;
    constexpr int kTicks = 3000;
    const TFireworksConfig config = FireworksConfiguration(kOuterHeight);
    TParticleSystem system;
    system.Setup(config.sparkRanges, config.shellRanges);
    OneByOneRemoval reference(system);

    CountingRandom systemDraws(kSeed);
    CountingRandom referenceDraws(kSeed);
    // Declared after both generators, so it is destroyed first and the shared source stops
    // pointing at them before they go. This also holds when an ASSERT ends the test early.
    const RestoreRandomSource restore;
    std::size_t mostSparks = 0;
    int multiBurstTicks = 0;
    for (int tick = 0; tick < kTicks; ++tick) {
        SetRandomSource(&systemDraws);
        const bool launch = Random() % 8 == 0;
        // The count is drawn only when a launch happens, and the reference below repeats the same
        // pattern, which keeps both streams in step.
        const std::int32_t count = launch ? Random() % 3 + 1 : 0;
        const std::size_t shellsBefore = system.shells().size();
        system.Launch(count);
        system.Update();

        SetRandomSource(&referenceDraws);
        if (Random() % 8 == 0) reference.Launch(Random() % 3 + 1);
        reference.Update();

        ASSERT_TRUE(SamePoints(system.particles(), reference.particles)) << "tick " << tick;
        ASSERT_TRUE(SamePoints(system.shells(), reference.shells)) << "tick " << tick;
        // Catches an extra or missing draw in the tick where it happens, even if no point shows it
        // yet.
        ASSERT_EQ(systemDraws.draws, referenceDraws.draws) << "tick " << tick;
        mostSparks = std::max(mostSparks, system.particles().size());
        // Counts ticks in which at least two shells died: with 4 before, 2 launched and 4 left, 6
        // >= 4 + 2 holds.
        if (shellsBefore + std::size_t(count) >= system.shells().size() + 2) ++multiBurstTicks;
    }
    // The run must reach the cases that matter: many sparks, shells dying
    // together.
    EXPECT_GT(mostSparks, 1000u);
    EXPECT_GT(multiBurstTicks, 0);
}

}  // namespace
