#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

#include "fireworks/particle_system.h"
#include "fireworks/victory_sequence.h"
#include "scripted_random.h"
#include "simulated_timers_window.h"

namespace {

constexpr std::int64_t kDay = 24LL * 60 * 60 * 1000;

long PeakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A day of fireworks in simulated time: the number of points alive must stay
// bounded, or a player who leaves a won game open runs out of memory.
TEST(FireworksSoak, ADayOfFireworksStaysBounded) {
    SeededRandom random(20261215);
    SimulatedTimersWindow window;
    TParticleSystem fireworks;
    PrepareFireworks(fireworks, window.OuterHeight());
    TVictorySequence victory(window, fireworks);

    victory.StartVictory();
    std::size_t mostSparks = 0;
    std::size_t mostShells = 0;
    long long launches = 0;
    VictoryTimer fired{};
    while (window.now() < kDay) {
        ASSERT_TRUE(window.NextTick(fired)) << "the fireworks stopped at " << window.now() << " ms";
        switch (fired) {
            case VictoryTimer::Fade_Timer:
                victory.Fade_TimerTimer();
                break;
            case VictoryTimer::ShellTimer:
                victory.ShellTimerTimer();
                ++launches;
                break;
            case VictoryTimer::SalutTimer:
                victory.SalutTimerTimer();
                break;
        }
        mostSparks = std::max(mostSparks, fireworks.particles().size());
        mostShells = std::max(mostShells, fireworks.shells().size());
    }

    const std::size_t sequenceBytes = fireworks.particles().capacity() * sizeof(TParticle) +
                                      fireworks.shells().capacity() * sizeof(TShell);
    std::printf(
        "fireworks soak: %lld frames, %lld launches, %lld ellipses; most alive: %zu sparks, %zu "
        "shells; sequences hold %zu bytes; peak resident %ld kB\n",
        window.frames(), launches, window.ellipses(), mostSparks, mostShells, sequenceBytes,
        PeakResidentKilobytes());

    // A launch comes at least 200 ms after the last, with at most three
    // shells; a shell lives at most 2 s and a spark at most 1.4 s.
    EXPECT_LE(mostShells, 3u * (2000 / 200 + 1));
    EXPECT_LE(mostSparks, 200u * 3u * (1400 / 200 + 2));
    EXPECT_GT(window.frames(), kDay / 30 - 200);
}

}  // namespace
