#pragma once

#include "fireworks/particle_system.h"
#include "fireworks/vector.h"

// Shell ranges of zero width: a shell launched from them starts at
// `position` with `velocity` and dies on its first step, at
// position + velocity, drawing nothing from Random while it is launched.
inline TRangeSet DoomedShell(TVector position, TVector velocity) {
    TRangeSet ranges;
    ranges.x = {position.x, position.x};
    ranges.y = {position.y, position.y};
    ranges.vx = {velocity.x, velocity.x};
    ranges.vy = {velocity.y, velocity.y};
    ranges.size = {7, 7};
    ranges.life = {30, 30};
    return ranges;
}
