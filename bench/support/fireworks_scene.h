#pragma once

#include <cstddef>

#include "fireworks/particle_system.h"
#include "fireworks/victory_sequence.h"
#include "fireworks/victory_window.h"
#include "game/random.h"
#include "platform/form.h"
#include "platform/rect.h"

// One fireworks frame as the main window draws it every 30 ms once the game
// is won: the night sky over the whole client area, 2,000 sparks and 5 shells
// as ellipses, then one step of the particle system. Each frame starts from
// the same particles, restored outside the timing. What the benchmarks of
// every backend share: the fireworks and the windows they draw through. It
// needs no benchmark library, so that the web build, which measures in the
// browser, shares it too.

inline constexpr int kClientWidth = 704;
inline constexpr int kClientHeight = 444;
inline constexpr int kBursts = 10;
inline constexpr std::size_t kSparks = kBursts * kSparksPerBurst;
inline constexpr std::size_t kShells = 5;

// The shown form the frames are drawn on; set by RunFrameBenchmarks.
inline TForm* benchForm = nullptr;

// Ten bursts of different ages spread over the table, and rising shells.
inline TParticleSystem SteadyFireworks(int outerHeight) {
    SeedRandom(7);
    TParticleSystem fireworks;
    PrepareFireworks(fireworks, outerHeight);
    fireworks.Launch(kShells);
    for (int burst = 0; burst < kBursts; ++burst) {
        const TVector position{60.0f + 64.0f * static_cast<float>(burst),
                               80.0f + 30.0f * static_cast<float>(burst % 4)};
        fireworks.Explode(kSparksPerBurst, position);
        fireworks.Update();
    }
    return fireworks;
}

// What the frame asks of the window that the benchmarks leave alone.
class DrawingOnlyWindow : public VictoryWindow {
public:
    void SetWinLabelVisible(bool) override {}
    void SetColor(TColor) override {}
    void SetTimerEnabled(VictoryTimer, bool) override {}
    void SetTimerInterval(VictoryTimer, int) override {}
};

// Draws through the form's own canvas, whichever way it draws ellipses. The
// frame reaches the screen when the events run, between iterations.
class CanvasWindow : public DrawingOnlyWindow {
public:
    explicit CanvasWindow(TForm& form) : form_(form) {}

    void SetFillColor(TColor color) override { form_.Canvas().SetBrushColor(color); }
    void FillRect(int left, int top, int right, int bottom) override {
        form_.Canvas().FillRect(TRect{left, top, right, bottom});
    }
    void Ellipse(int left, int top, int right, int bottom) override {
        form_.Canvas().Ellipse(left, top, right, bottom);
    }
    void EndFrame() override {}
    int OuterWidth() const override { return form_.Width(); }
    int OuterHeight() const override { return form_.Height(); }

protected:
    TForm& form_;
};

// Gives the form the main window's client size.
inline void SizeLikeTheMainWindow(TForm& form) {
    form.SetClientWidth(kClientWidth);
    form.SetClientHeight(kClientHeight);
}
