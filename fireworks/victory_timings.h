#pragma once

#include <cstdint>

// Intervals of the main window's timers, in milliseconds, and the pace of the
// victory sequence.

// Fade_Timer darkens the table by one green level per tick.
inline constexpr int kFadeTimerInterval = 30;
inline constexpr std::int32_t kFadeStartLevel = 128;
// The fade ends on the tick that brings the level down to this.
inline constexpr std::int32_t kFadeEndLevel = 16;

// SalutTimer draws a frame of the fireworks and advances them.
inline constexpr int kSalutTimerInterval = 30;

// ShellTimer launches shells; the window creates it with this interval.
inline constexpr int kShellTimerInitialInterval = 100;
// The first launch follows the start of the fireworks almost at once...
inline constexpr int kFirstShellInterval = 1;
// ...each next one after kNextShellMinInterval + Random() % kNextShellSpread.
inline constexpr int kNextShellMinInterval = 200;
inline constexpr int kNextShellSpread = 1000;
// Each launch sends 1 + Random() % kMostShellsPerLaunch shells.
inline constexpr int kMostShellsPerLaunch = 3;

// For a player who asked for less motion, the fireworks stand still as they
// are when the sparks of the first burst have flown this many frames.
inline constexpr int kStillSkyBurstFrames = 8;
// A still sky is made within this many frames of fireworks time, whatever
// the shells do.
inline constexpr int kStillSkyMostFrames = 400;
