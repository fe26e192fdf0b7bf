#include <gtest/gtest.h>

#include <vector>

#include "fireworks/fireworks_config.h"
#include "fireworks/particle_system.h"
#include "scripted_random.h"

namespace {

struct SparkState {
    float x, y, vx, vy, size, life;
};

// Three sparks of one burst after 20 steps, bit for bit. The values were
// worked out operation by operation, each product, quotient, sum and square
// root rounded to float on its own and the shrink done in double. The clamp
// of the first and the third spark, and keeping the second (which lies on
// the bound), come out differently when a multiply and an add are fused.
TEST(FloatRounding, BurstTrajectoryIsExact) {
    const TFireworksConfig config = FireworksConfiguration(480);
    TParticleSystem system;
    system.Setup(config.sparkRanges, config.shellRanges);
    ScriptedRandom random({
        0, 1, 73, 37, 45678,   // v (-5, -4.99) beyond the bound, factor 0.73
        200, 100, 199, 69999,  // v (-3, -4) on the bound, kept
        837, 123, 99, 0, 0,    // v (3.37, -3.77) beyond the bound, factor 0.99
    });
    system.Explode(3, {300.5f, 120.25f});
    for (int step = 0; step < 20; ++step) system.Update();
    EXPECT_EQ(random.remaining(), 0u);

    const std::vector<SparkState> expected = {
        {0x1.f1a8bp+7f, 0x1.d0bb5p+6f, -0x1.4ab0d8p+1f, 0x1.35f878p+1f, 0x1.af5c22p+1f,
         0x1.1663d8p+9f},
        {0x1.e1p+7f, 0x1.5fp+6f, -0x1.8p+1f, 0x1p+0f, 0x1.3f5c18p+2f, 0x1.8ffeb8p+9f},
        {0x1.6e7a78p+8f, 0x1.77c2e8p+6f, 0x1.a642ecp+1f, 0x1.4f3cacp+0f, 0x1.800008p+1f, 0x1.9p+6f},
    };
    ASSERT_EQ(system.particles().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const TParticle& spark = system.particles()[i];
        const SparkState& e = expected[i];
        EXPECT_EQ(spark.x, e.x) << i;
        EXPECT_EQ(spark.y, e.y) << i;
        EXPECT_EQ(spark.vx, e.vx) << i;
        EXPECT_EQ(spark.vy, e.vy) << i;
        EXPECT_EQ(spark.size, e.size) << i;
        EXPECT_EQ(spark.life, e.life) << i;
    }
}

}  // namespace
