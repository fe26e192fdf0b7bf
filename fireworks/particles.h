#pragma once

#include "fireworks/vector.h"

// Downward acceleration of every point, pixels per step per step.
inline constexpr TVector gravity{0.0f, 0.25f};

// Milliseconds of life a point spends on one step: the animation tick.
inline constexpr float kLifePerStep = 30.0f;

// State shared by sparks and shells. (x, y) is the top-left corner of the
// point's bounding square of side `size`; y grows downwards. Points are plain
// values kept by exact class, so nothing is ever destroyed through this base.
class TBaseParticle {
public:
    float x = 0.0f;
    float y = 0.0f;
    float vx = 0.0f;
    float vy = 0.0f;
    float size = 0.0f;
    float life = 0.0f;

    void Init(TVector position, TVector velocity, float newSize, float newLife);

    // Advances the point by one step; false once it has died.
    virtual bool Step() = 0;

protected:
    TBaseParticle() = default;
    TBaseParticle(const TBaseParticle&) = default;
    TBaseParticle& operator=(const TBaseParticle&) = default;
    ~TBaseParticle() = default;
};

// One fragment of a burst: shrinks, ages and falls.
class TParticle final : public TBaseParticle {
public:
    bool Step() override;
};

// A rising rocket: bursts when it slows, nears the top or runs out of life.
class TShell final : public TBaseParticle {
public:
    bool Step() override;
};
