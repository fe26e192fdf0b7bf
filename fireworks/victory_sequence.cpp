/*
 * Runs the show that follows a win: a fade of the window colour, then the fireworks. StartVictory
 * arms the fade timer, whose last tick calls StartFireworks. From there ShellTimer adds shells at
 * random intervals and SalutTimer draws and advances the particles, or, with reduced motion, a
 * single prepared frame stands still. PrepareFireworks has to set up the particle system before
 * any launch.
 */
#include "fireworks/victory_sequence.h"

#include <cstddef>
#include <vector>

#include "fireworks/fireworks_config.h"
#include "fireworks/particle_system.h"
#include "fireworks/particles.h"
#include "fireworks/victory_timings.h"
#include "fireworks/victory_window.h"
#include "game/random.h"

namespace {

// Dark green, a little lighter than the end of the fade.
constexpr TColor kNightSkyColor = 0x003000;
constexpr TColor kShellColor = clWhite;

// Pure green of the given intensity.
TColor FadeColor(std::int32_t level) {
    // The level lands in the middle byte, so 0x30 gives 0x003000; levels from 0 to 255 stay within
    // green.
    return static_cast<TColor>(level) << 8;
}

}  // namespace

std::int32_t fadeLevel = kFadeStartLevel;

void PrepareFireworks(TParticleSystem& fireworks, int outerHeight) {
    fadeLevel = kFadeStartLevel;
    const TFireworksConfig config = FireworksConfiguration(outerHeight);
    fireworks.Setup(config.sparkRanges, config.shellRanges);
}

TVictorySequence::TVictorySequence(VictoryWindow& window, TParticleSystem& fireworks)
    : window_(window), fireworks_(fireworks) {}

void TVictorySequence::StartVictory() {
    window_.SetWinLabelVisible(true);
    fadeLevel = kFadeStartLevel;
    window_.SetTimerEnabled(VictoryTimer::Fade_Timer, true);
}

void TVictorySequence::Fade_TimerTimer() {
    --fadeLevel;
    window_.SetColor(FadeColor(fadeLevel));
    if (fadeLevel <= kFadeEndLevel) {
        window_.SetTimerEnabled(VictoryTimer::Fade_Timer, false);
        StartFireworks();
    }
}

void TVictorySequence::StartFireworks() {
    window_.SetWinLabelVisible(false);
    // Read once here, so the choice holds for the SalutTimer ticks that follow.
    still_ = window_.PrefersReducedMotion();
    if (still_) {
        AdvanceToStillSky();
        stillSkyUp_ = true;
        DrawFrame();
        return;
    }
    window_.SetTimerEnabled(VictoryTimer::ShellTimer, true);
    window_.SetTimerInterval(VictoryTimer::ShellTimer, kFirstShellInterval);
}

// The launches come as ShellTimer would bring them, between frames of
// SalutTimer's interval.
void TVictorySequence::AdvanceToStillSky() {
    int nextLaunch = kFirstShellInterval;
    // -1 means no spark yet. The update that brings the first sparks makes it 0, and each later
    // one adds 1, even if the sparks die out; the frame limit ends the loop if no shell bursts in
    // time.
    int burstFrames = -1;
    for (int frame = 0; frame < kStillSkyMostFrames && burstFrames < kStillSkyBurstFrames;
         ++frame) {
        while (nextLaunch <= frame * kSalutTimerInterval) {
            // Draws 1 to kMostShellsPerLaunch shells. The count, the shells and then the delay
            // take their random numbers in the same order as in ShellTimerTimer.
            fireworks_.Launch(Random() % kMostShellsPerLaunch + 1);
            nextLaunch += Random() % kNextShellSpread + kNextShellMinInterval;
        }
        fireworks_.Update();
        if (burstFrames >= 0 || !fireworks_.particles().empty()) ++burstFrames;
    }
}

void TVictorySequence::ShellTimerTimer() {
    fireworks_.Launch(Random() % kMostShellsPerLaunch + 1);
    window_.SetTimerEnabled(VictoryTimer::SalutTimer, true);
    window_.SetTimerInterval(VictoryTimer::ShellTimer,
                             Random() % kNextShellSpread + kNextShellMinInterval);
}

void TVictorySequence::SalutTimerTimer() {
    DrawFrame();
    if (still_) {
        // The particles stay frozen, so one redraw is enough until TablePainted arms the timer
        // again.
        window_.SetTimerEnabled(VictoryTimer::SalutTimer, false);
    } else {
        fireworks_.Update();
    }
}

void TVictorySequence::TablePainted() {
    if (stillSkyUp_) window_.SetTimerEnabled(VictoryTimer::SalutTimer, true);
}

void TVictorySequence::EndFireworks() {
    stillSkyUp_ = false;
}

void TVictorySequence::DrawFrame() {
    const std::vector<TParticle>& sparks = fireworks_.particles();
    const std::vector<TShell>& shells = fireworks_.shells();
    const std::size_t sparkCount = sparks.size();
    const std::size_t shellCount = shells.size();

    window_.SetFillColor(kNightSkyColor);
    window_.FillRect(0, 0, window_.OuterWidth(), window_.OuterHeight());
    for (std::size_t i = 0; i < sparkCount; ++i) {
        // Colour follows the index, so a survivor that moves down when earlier sparks die can
        // change colour.
        window_.SetFillColor(sparkColors[i % sparkColors.size()]);
        DrawPoint(sparks[i]);
    }
    for (std::size_t i = 0; i < shellCount; ++i) {
        window_.SetFillColor(kShellColor);
        DrawPoint(shells[i]);
    }
    window_.EndFrame();
}

// The point's bounding square; the far edges are summed in float and only
// then truncated toward zero.
void TVictorySequence::DrawPoint(const TBaseParticle& point) {
    // With x 10.6 and size 4.6 the edges are 10 and 15; truncating the size first would give 14.
    const float right = point.x + point.size;
    const float bottom = point.y + point.size;
    window_.Ellipse(static_cast<int>(point.x), static_cast<int>(point.y), static_cast<int>(right),
                    static_cast<int>(bottom));
}
