#pragma once

#include <benchmark/benchmark.h>

#include "fireworks_scene.h"

// The loop of fireworks frames under Google Benchmark and the programs' main,
// for the backends whose benchmarks are native programs.

// Runs frames of `window`, each from the same particles; `between` runs
// after each frame, outside the timing.
template <typename Between>
void RunFrames(benchmark::State& state, VictoryWindow& window, int outerHeight, Between between) {
    const TParticleSystem prepared = SteadyFireworks(outerHeight);
    if (prepared.particles().size() != kSparks || prepared.shells().size() != kShells) {
        state.SkipWithError("the prepared fireworks do not hold 2,000 sparks and 5 shells");
        return;
    }
    TParticleSystem fireworks = prepared;
    TVictorySequence sequence(window, fireworks);
    for (auto _ : state) {
        sequence.SalutTimerTimer();
        state.PauseTiming();
        between();
        fireworks = prepared;
        state.ResumeTiming();
    }
    state.counters["sparks"] = static_cast<double>(kSparks);
}

// Runs the benchmarks the command line asks for on `form`, shown already,
// then begins its destruction; returns the program's exit code.
inline int RunFrameBenchmarks(int argc, char** argv, TForm& form) {
    benchForm = &form;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    form.BeforeDestruction();
    return 0;
}
