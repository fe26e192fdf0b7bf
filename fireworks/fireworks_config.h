#pragma once

#include "fireworks/particle_system.h"

// The two range sets the window hands to TParticleSystem::Setup.
struct TFireworksConfig {
    TRangeSet sparkRanges;
    TRangeSet shellRanges;
};

// Shells start at y = outerHeight, the window's outer height when it is
// created: below the bottom of the client area, so they rise into view.
TFireworksConfig FireworksConfiguration(int outerHeight);
