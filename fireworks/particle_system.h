#pragma once

#include <cstdint>
#include <vector>

#include "fireworks/particles.h"
#include "fireworks/vector.h"

// Values drawn by RandomInRange lie on a 0.01 grid from `low`, below `high`.
struct TRange {
    float low = 0.0f;
    float high = 0.0f;
};

// The ranges of a new point's fields; `spare` is kept and never read.
struct TRangeSet {
    TRange x;
    TRange y;
    TRange vx;
    TRange vy;
    TRange size;
    TRange life;
    TRange spare;
};

// The ellipse that bounds the velocity of a new spark, derived from the
// sparks' vx and vy ranges: semiYSq (X + negCenterX)^2 + semiXSq (Y +
// negCenterY)^2 = semiXSq semiYSq, with constTerm the equation's free term.
struct TVelocityBound {
    float semiX = 0.0f;
    float semiXSq = 0.0f;
    float semiY = 0.0f;
    float semiYSq = 0.0f;
    float negCenterY = 0.0f;
    float negCenterYSq = 0.0f;
    float negCenterX = 0.0f;
    float negCenterXSq = 0.0f;
    float constTerm = 0.0f;
};

// Sparks burst from one dying shell.
inline constexpr std::int32_t kSparksPerBurst = 200;

// Owns every spark and shell of the fireworks and advances them. All of its
// randomness comes from Random(), in a fixed order.
class TParticleSystem {
public:
    // Stores both range sets and derives the sparks' velocity bound; called
    // once, before anything else. The vx and vy ranges of the sparks must
    // have a width above zero.
    void Setup(const TRangeSet& sparkRanges, const TRangeSet& shellRanges);

    // Appends `count` shells drawn from the shell ranges; none when count <= 0.
    void Launch(std::int32_t count);
    // Appends `count` sparks at `position`; none when count <= 0.
    void Explode(std::int32_t count, TVector position);
    // Steps every spark, then every shell; removes the dead, survivors keeping
    // their order, and bursts each dead shell, the highest index first. The
    // new sparks are not stepped until the next call.
    void Update();

    // low + r * 0.01 for r = Random() % n, n = trunc((high - low) * 100);
    // low itself, without a draw, when n is 0.
    static float RandomInRange(const TRange& range);
    // Replaces a velocity beyond the bound by a random fraction of the
    // boundary point in its direction; one draw only in that case.
    void ClampVelocity(TVector& velocity) const;

    const std::vector<TParticle>& particles() const { return particles_; }
    const std::vector<TShell>& shells() const { return shells_; }
    const TRangeSet& sparkRanges() const { return sparkRanges_; }
    const TRangeSet& shellRanges() const { return shellRanges_; }
    const TVelocityBound& velocityBound() const { return bound_; }

private:
    void ComputeEllipse();
    void UpdateParticles();
    void UpdateShells();

    TRangeSet sparkRanges_;
    TRangeSet shellRanges_;
    std::vector<TParticle> particles_;
    std::vector<TShell> shells_;
    TVelocityBound bound_;
    // Where the shells that died in this Update burst, lowest index first;
    // kept between calls so that a tick allocates nothing once warm.
    std::vector<TVector> bursts_;
};
