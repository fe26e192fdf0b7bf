#pragma once

#include <array>
#include <cstdint>

#include "game/color.h"

class TBaseParticle;
class TParticleSystem;
class VictoryWindow;

// Green intensity of the table colour while the table fades.
extern std::int32_t fadeLevel;

// A spark's colour follows its index in the particle system, modulo 15.
inline constexpr std::array<TColor, 15> sparkColors = {
    0x000080,  // maroon
    0x008000,  // green
    0x800000,  // navy
    0x808000,  // teal
    0x800080,  // purple
    0x008080,  // olive
    0x808080,  // gray
    0xC0C0C0,  // silver
    0x0000FF,  // red
    0x00FF00,  // lime
    0xFF0000,  // blue
    0xFFFF00,  // aqua
    0xFF00FF,  // fuchsia
    0x00FFFF,  // yellow
    0xFFFFFF,  // white
};

// Run by the window's constructor once Random is seeded: resets fadeLevel and
// configures the fireworks for shells that start at y = outerHeight.
void PrepareFireworks(TParticleSystem& fireworks, int outerHeight);

// What follows a won game: the label and the fade, then the fireworks until
// the next new game. The window's timer handlers delegate here.
//
// For a player who asked for less motion the label and the fade are the
// same, but the fireworks stand still: the sky as the moving fireworks
// would show it a moment after their first burst, with no shells launched,
// drawn once. A still window does nothing more: only when something has
// painted the table over the sky does SalutTimer draw it once again.
class TVictorySequence {
public:
    TVictorySequence(VictoryWindow& window, TParticleSystem& fireworks);

    // Shows the label and starts the fade.
    void StartVictory();
    // One step of the fade; the last one starts the fireworks.
    void Fade_TimerTimer();
    // Hides the label and has the first shells launched at once, or shows
    // the still sky.
    void StartFireworks();
    // Launches one to three shells, keeps SalutTimer running and sets the
    // time of the next launch.
    void ShellTimerTimer();
    // Draws every spark and shell over the night sky, then advances them all
    // (unless they stand still, when the timer stops until the next
    // TablePainted); the frame shows the state from before the step.
    void SalutTimerTimer();
    // The window has painted the table: a still sky that it covered comes
    // back at SalutTimer's next tick.
    void TablePainted();
    // The fireworks are over (a new game): a paint shows the table.
    void EndFireworks();

private:
    void DrawFrame();
    void DrawPoint(const TBaseParticle& point);
    // Runs the fireworks without drawing, on their own clock, until the
    // sparks of the first burst have flown for a while.
    void AdvanceToStillSky();

    VictoryWindow& window_;
    TParticleSystem& fireworks_;
    bool still_ = false;
    // Whether the still sky is up, to be drawn again after a paint.
    bool stillSkyUp_ = false;
};
