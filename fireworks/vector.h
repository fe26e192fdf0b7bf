#pragma once

// A position or a velocity of the fireworks, in pixels (per step).
struct TVector {
    float x = 0.0f;
    float y = 0.0f;
};
