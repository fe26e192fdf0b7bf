#include "fireworks/particles.h"

namespace {

// A spark shrinks by this much per step. It is a double on purpose: the
// subtraction happens in double and only the result is rounded to float.
constexpr double kShrinkPerStep = 0.05;

// A shell bursts once its top edge is this high or its climb this slow.
constexpr float kBurstHeight = 100.0f;
constexpr float kBurstClimbSpeed = -2.0f;

}  // namespace

void TBaseParticle::Init(TVector position, TVector velocity, float newSize, float newLife) {
    x = position.x;
    y = position.y;
    vx = velocity.x;
    vy = velocity.y;
    size = newSize;
    life = newLife;
}

// Both rules age the point first, move it with the velocity from before the
// step, apply gravity, and test the new values last.
bool TParticle::Step() {
    size = static_cast<float>(size - kShrinkPerStep);
    life -= kLifePerStep;
    x += vx;
    y += vy;
    vx += gravity.x;
    vy += gravity.y;
    return life > 0.0f && size > 0.0f;
}

bool TShell::Step() {
    life -= kLifePerStep;
    x += vx;
    y += vy;
    vx += gravity.x;
    vy += gravity.y;
    return life > 0.0f && y > kBurstHeight && vy < kBurstClimbSpeed;
}
