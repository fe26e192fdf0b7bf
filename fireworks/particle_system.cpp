#include "fireworks/particle_system.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "game/random.h"

// Every named intermediate below is a float, so each result is rounded to
// 32 bits as it is stored. The library is built with -ffp-contract=off: a
// fused multiply-add would skip one of those roundings and move the sparks.

void TParticleSystem::Setup(const TRangeSet& sparkRanges, const TRangeSet& shellRanges) {
    sparkRanges_ = sparkRanges;
    shellRanges_ = shellRanges;
    ComputeEllipse();
}

float TParticleSystem::RandomInRange(const TRange& range) {
    const float width = (range.high - range.low) * 100;
    const auto steps = static_cast<std::int32_t>(width);
    if (steps == 0) return range.low;
    const std::int32_t r = Random() % steps;
    return static_cast<float>(range.low + r * 0.01);
}

void TParticleSystem::ComputeEllipse() {
    const TRange& vx = sparkRanges_.vx;
    const TRange& vy = sparkRanges_.vy;
    TVelocityBound& b = bound_;
    b.semiX = (vx.high - vx.low) * 0.5f;
    b.semiXSq = b.semiX * b.semiX;
    b.semiY = (vy.high - vy.low) * 0.5f;
    b.semiYSq = b.semiY * b.semiY;
    b.negCenterY = (vy.low - vy.high) * 0.5f - vy.low;
    b.negCenterYSq = b.negCenterY * b.negCenterY;
    // Minus the middle of the vx range, like negCenterY: the bound is centred
    // in the box of the two velocity ranges.
    b.negCenterX = (vx.low - vx.high) * 0.5f - vx.low;
    b.negCenterXSq = b.negCenterX * b.negCenterX;
    const float yx = b.semiYSq * b.negCenterXSq;
    const float xy = b.semiXSq * b.negCenterYSq;
    const float xx = b.semiXSq * b.semiYSq;
    const float sum = yx + xy;
    b.constTerm = sum - xx;
}

void TParticleSystem::ClampVelocity(TVector& velocity) const {
    const TVelocityBound& b = bound_;
    const float vx = velocity.x;
    const float vy = velocity.y;

    // The line through the origin along v meets the boundary where
    // t^2 + p t + q = 0, t being Y on the vertical line and X otherwise.
    float k = 0.0f;
    float a = 0.0f;
    float bCoef = 0.0f;
    if (vx == 0.0f) {
        a = b.semiXSq;
        bCoef = 2 * b.semiXSq * b.negCenterY;
    } else {
        k = vy / vx;
        const float kSq = k * k;
        const float kSqTerm = b.semiXSq * kSq;
        a = kSqTerm + b.semiYSq;
        const float xTerm = 2 * b.semiYSq * b.negCenterX;
        const float yTerm = 2 * k * b.negCenterY * b.semiXSq;
        bCoef = xTerm + yTerm;
    }
    const float p = bCoef / a;
    const float q = b.constTerm / a;
    const float halfP = p * 0.5f;
    const float halfPSq = halfP * halfP;
    const float d = halfPSq - q;
    if (d < 0.0f) return;

    const float s = std::sqrt(d);
    const float minusHalfP = -p * 0.5f;
    const float larger = minusHalfP + s;
    const float smaller = minusHalfP - s;

    // The boundary point on the side that v points to.
    float boundX = 0.0f;
    float boundY = 0.0f;
    if (vx == 0.0f) {
        boundY = vy > 0.0f ? larger : smaller;
    } else {
        boundX = vx > 0.0f ? larger : smaller;
        boundY = k * boundX;
    }

    const float boundXSq = boundX * boundX;
    const float boundYSq = boundY * boundY;
    const float boundDistSq = boundXSq + boundYSq;
    const float vxSq = vx * vx;
    const float vySq = vy * vy;
    const float distSq = vxSq + vySq;
    if (boundDistSq >= distSq) return;

    const auto f = static_cast<float>((Random() % 100) * 0.01);
    velocity.x = f * boundX;
    velocity.y = f * boundY;
}

void TParticleSystem::Launch(std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        const float x = RandomInRange(shellRanges_.x);
        const float y = RandomInRange(shellRanges_.y);
        const float vx = RandomInRange(shellRanges_.vx);
        const float vy = RandomInRange(shellRanges_.vy);
        const float life = RandomInRange(shellRanges_.life);
        const float size = RandomInRange(shellRanges_.size);
        TShell shell;
        shell.Init({x, y}, {vx, vy}, size, life);
        shells_.push_back(shell);
    }
}

void TParticleSystem::Explode(std::int32_t count, TVector position) {
    for (std::int32_t i = 0; i < count; ++i) {
        const float vx = RandomInRange(sparkRanges_.vx);
        const float vy = RandomInRange(sparkRanges_.vy);
        TVector velocity{vx, vy};
        ClampVelocity(velocity);
        const float size = RandomInRange(sparkRanges_.size);
        const float life = RandomInRange(sparkRanges_.life);
        TParticle spark;
        spark.Init(position, velocity, size, life);
        particles_.push_back(spark);
    }
}

void TParticleSystem::Update() {
    UpdateParticles();
    UpdateShells();
}

// A spark's step draws nothing, so stepping in index order and compacting the
// survivors in one pass leaves exactly what removing each dead spark in turn
// would.
void TParticleSystem::UpdateParticles() {
    std::size_t kept = 0;
    for (TParticle& spark : particles_) {
        if (spark.Step()) particles_[kept++] = spark;
    }
    particles_.resize(kept);
}

// The shells are stepped and compacted first; then the dead ones burst from
// the highest index down, the order that fixes which draws each burst takes.
// Should a burst fail to allocate, the shells are already consistent.
void TParticleSystem::UpdateShells() {
    bursts_.clear();
    bursts_.reserve(shells_.size());
    std::size_t kept = 0;
    for (TShell& shell : shells_) {
        if (shell.Step()) {
            shells_[kept++] = shell;
        } else {
            bursts_.push_back({shell.x, shell.y});
        }
    }
    shells_.resize(kept);
    for (auto burst = bursts_.rbegin(); burst != bursts_.rend(); ++burst) {
        Explode(kSparksPerBurst, *burst);
    }
}
