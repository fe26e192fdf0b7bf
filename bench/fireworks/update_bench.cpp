#include <benchmark/benchmark.h>

#include <cstdint>

#include "fireworks/fireworks_config.h"
#include "fireworks/particle_system.h"
#include "game/random.h"

namespace {

constexpr int kOuterHeight = 480;
constexpr TVector kBurstPoint{300, 200};
// Float life and size this large never come down by 30 or 0.05: such sparks
// live forever, which keeps a steady state however long the benchmark runs.
constexpr float kEndless = 1e9f;

TRangeSet SparkRanges(TRange life, TRange size) {
    TRangeSet ranges = FireworksConfiguration(kOuterHeight).sparkRanges;
    ranges.life = life;
    ranges.size = size;
    return ranges;
}

// Reports the time of one point, in seconds (the display shows "n" for ns).
void CountPoints(benchmark::State& state, std::int64_t pointsPerIteration) {
    state.SetItemsProcessed(state.iterations() * pointsPerIteration);
    state.counters["per_point"] = benchmark::Counter(
        static_cast<double>(pointsPerIteration),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Every spark survives the tick.
void BM_UpdateSteadyState(benchmark::State& state) {
    const auto sparks = static_cast<std::int32_t>(state.range(0));
    SeedRandom(1);
    TParticleSystem system;
    system.Setup(SparkRanges({kEndless, kEndless}, {kEndless, kEndless}), {});
    system.Explode(sparks, kBurstPoint);
    for (auto _ : state) {
        system.Update();
        benchmark::ClobberMemory();
    }
    CountPoints(state, sparks);
}
BENCHMARK(BM_UpdateSteadyState)->Arg(1000)->Arg(10000)->Arg(100000);

// Every other spark dies in the tick, so every survivor has to move.
void BM_UpdateHalfDie(benchmark::State& state) {
    constexpr std::int32_t kSparks = 10000;
    SeedRandom(1);
    const TRangeSet endless = SparkRanges({kEndless, kEndless}, {kEndless, kEndless});
    const TRangeSet lastTick = SparkRanges({30, 30}, {4, 6});
    TParticleSystem prototype;
    for (std::int32_t i = 0; i < kSparks; ++i) {
        prototype.Setup(i % 2 == 0 ? lastTick : endless, {});
        prototype.Explode(1, kBurstPoint);
    }
    TParticleSystem system = prototype;
    for (auto _ : state) {
        state.PauseTiming();
        system = prototype;
        state.ResumeTiming();
        system.Update();
        benchmark::ClobberMemory();
    }
    CountPoints(state, kSparks);
}
BENCHMARK(BM_UpdateHalfDie);

// One burst with the configured ranges, life cut so the sparks die at the
// next Update and the sequence keeps its capacity between bursts.
void BM_Explode(benchmark::State& state) {
    SeedRandom(1);
    TParticleSystem system;
    system.Setup(SparkRanges({0, 0.3f}, {4, 6}), {});
    for (auto _ : state) {
        system.Explode(kSparksPerBurst, kBurstPoint);
        state.PauseTiming();
        system.Update();
        state.ResumeTiming();
    }
    CountPoints(state, kSparksPerBurst);
}
BENCHMARK(BM_Explode);

}  // namespace
