#include <benchmark/benchmark.h>

#include <cstddef>

#include "fireworks/particle_system.h"
#include "fireworks/victory_sequence.h"
#include "fireworks/victory_window.h"
#include "game/random.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/rect.h"
#include "platform/win32/ellipse_stamps.h"
#include "platform/win32/form_native.h"
#include "platform/win32/windows_api.h"

// One fireworks frame as the main window draws it every 30 ms once the game
// is won, through the Win32 canvas: the night sky over the whole client
// area, 2,000 sparks and 5 shells as ellipses, then one step of the particle
// system. Each iteration starts from the same particles, restored outside
// the timing; the frame reaches the screen between iterations.

namespace {

constexpr int kClientWidth = 704;
constexpr int kClientHeight = 444;
constexpr int kBursts = 10;
constexpr std::size_t kSparks = kBursts * kSparksPerBurst;
constexpr std::size_t kShells = 5;

// The form the frames are drawn on; set by main.
TForm* benchForm = nullptr;

// Ten bursts of different ages spread over the table, and rising shells.
TParticleSystem SteadyFireworks(int outerHeight) {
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

enum class EllipsePath { Stamped, Gdi };

// Draws through the form's canvas; its ellipses either as the canvas draws
// them (stamped) or by GDI's Ellipse for each, for comparison.
class CanvasWindow final : public VictoryWindow {
public:
    CanvasWindow(TForm& form, EllipsePath path) : form_(form), path_(path) {}

    void SetWinLabelVisible(bool) override {}
    void SetColor(TColor) override {}
    void SetTimerEnabled(VictoryTimer, bool) override {}
    void SetTimerInterval(VictoryTimer, int) override {}
    void SetFillColor(TColor color) override { form_.Canvas().SetBrushColor(color); }
    void FillRect(int left, int top, int right, int bottom) override {
        form_.Canvas().FillRect(TRect{left, top, right, bottom});
    }
    void Ellipse(int left, int top, int right, int bottom) override {
        if (path_ == EllipsePath::Stamped) {
            form_.Canvas().Ellipse(left, top, right, bottom);
            return;
        }
        TForm::Native& native = form_.GetNative();
        const RECT area{native.ToDevice(left), native.ToDevice(top), native.ToDevice(right),
                        native.ToDevice(bottom)};
        DrawGdiEllipse(native.DrawingDc(area), area, form_.Canvas().BrushColor(),
                       native.ToDevice(1));
    }
    void EndFrame() override {}
    int OuterWidth() const override { return form_.Width(); }
    int OuterHeight() const override { return form_.Height(); }

private:
    TForm& form_;
    EllipsePath path_;
};

void DispatchWaitingMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void BM_FormFrame(benchmark::State& state, EllipsePath path) {
    CanvasWindow window(*benchForm, path);
    const TParticleSystem prepared = SteadyFireworks(benchForm->Height());
    if (prepared.particles().size() != kSparks || prepared.shells().size() != kShells) {
        state.SkipWithError("the prepared fireworks do not hold 2,000 sparks and 5 shells");
        return;
    }
    TParticleSystem fireworks = prepared;
    TVictorySequence sequence(window, fireworks);
    for (auto _ : state) {
        sequence.SalutTimerTimer();
        state.PauseTiming();
        DispatchWaitingMessages();
        fireworks = prepared;
        state.ResumeTiming();
    }
    state.counters["sparks"] = static_cast<double>(kSparks);
    state.counters["pixel_ratio"] = benchForm->PixelRatio();
}
BENCHMARK_CAPTURE(BM_FormFrame, stamped, EllipsePath::Stamped)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FormFrame, gdi_ellipse, EllipsePath::Gdi)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    application.Initialize();
    TForm form(application);
    form.SetClientWidth(kClientWidth);
    form.SetClientHeight(kClientHeight);
    form.Show();
    DispatchWaitingMessages();
    benchForm = &form;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    form.BeforeDestruction();
    return 0;
}
