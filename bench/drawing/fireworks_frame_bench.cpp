#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTest>
#include <QtGlobal>
#include <cstddef>

#include "fireworks/particle_system.h"
#include "fireworks/victory_sequence.h"
#include "fireworks/victory_window.h"
#include "game/random.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/qt/client_surface.h"
#include "platform/qt/ellipse_cache.h"
#include "platform/qt/form_native.h"
#include "platform/qt/qt_convert.h"
#include "platform/rect.h"

// One fireworks frame as the main window draws it every 30 ms once the game
// is won: the night sky over the whole client area, 2,000 sparks and 5 shells
// as ellipses, then one step of the particle system. Each iteration starts
// from the same particles, restored outside the timing.

namespace {

constexpr int kClientWidth = 704;
constexpr int kClientHeight = 444;
constexpr int kBursts = 10;
constexpr std::size_t kSparks = kBursts * kSparksPerBurst;
constexpr std::size_t kShells = 5;

// The form whose client surface the frames are drawn on; set by main.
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
class CanvasWindow final : public DrawingOnlyWindow {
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

private:
    TForm& form_;
};

enum class EllipsePath { Plain, Stamped };

// Draws on a picture like the client surface's, one painter per frame, its
// ellipses either by QPainter itself or stamped by the cache.
class PictureWindow final : public DrawingOnlyWindow {
public:
    PictureWindow(QImage& picture, EllipsePath path, QSize outer)
        : picture_(picture), path_(path), outer_(outer) {}

    void SetFillColor(TColor color) override { fill_ = color; }
    void FillRect(int left, int top, int right, int bottom) override {
        Painter().fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)),
                           ToQColor(fill_));
    }
    void Ellipse(int left, int top, int right, int bottom) override {
        if (path_ == EllipsePath::Stamped) {
            cache_.Draw(Painter(), left, top, right, bottom, fill_);
        } else {
            DrawPlainEllipse(Painter(), left, top, right, bottom, fill_);
        }
    }
    void EndFrame() override { painter_.end(); }
    int OuterWidth() const override { return outer_.width(); }
    int OuterHeight() const override { return outer_.height(); }

private:
    QPainter& Painter() {
        if (!painter_.isActive()) painter_.begin(&picture_);
        return painter_;
    }

    QImage& picture_;
    EllipsePath path_;
    QSize outer_;
    QPainter painter_;
    EllipseCache cache_;
    TColor fill_ = clWhite;
};

bool HasSteadyCounts(benchmark::State& state, const TParticleSystem& fireworks) {
    if (fireworks.particles().size() == kSparks && fireworks.shells().size() == kShells) {
        return true;
    }
    state.SkipWithError("the prepared fireworks do not hold 2,000 sparks and 5 shells");
    return false;
}

// Runs frames of `window`, each from the same particles; `between` runs
// after each frame, outside the timing.
template <typename Between>
void RunFrames(benchmark::State& state, VictoryWindow& window, int outerHeight, Between between) {
    const TParticleSystem prepared = SteadyFireworks(outerHeight);
    if (!HasSteadyCounts(state, prepared)) return;
    TParticleSystem fireworks = prepared;
    TVictorySequence sequence(window, fireworks);
    for (auto _ : state) {
        sequence.SalutTimerTimer();
        state.PauseTiming();
        between();
        fireworks = prepared;
        state.ResumeTiming();
    }
    state.counters["sparks"] = static_cast<double>(kSparks);
}

// A picture in the client surface's own format at the given pixel ratio.
void BM_PictureFrame(benchmark::State& state, EllipsePath path, qreal ratio) {
    const QImage& surface = benchForm->GetNative().Surface().Picture();
    QImage picture(QSize(kClientWidth, kClientHeight) * ratio, surface.format());
    picture.setDevicePixelRatio(ratio);
    const QSize outer(benchForm->Width(), benchForm->Height());
    PictureWindow window(picture, path, outer);
    RunFrames(state, window, outer.height(), [] {});
}
BENCHMARK_CAPTURE(BM_PictureFrame, plain_ratio1, EllipsePath::Plain, 1.0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PictureFrame, stamped_ratio1, EllipsePath::Stamped, 1.0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PictureFrame, plain_ratio2, EllipsePath::Plain, 2.0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PictureFrame, stamped_ratio2, EllipsePath::Stamped, 2.0)
    ->Unit(benchmark::kMicrosecond);

// The real form: its canvas draws into the client surface, and the posted
// flush shows the frame between iterations.
void BM_FormFrame(benchmark::State& state) {
    CanvasWindow window(*benchForm);
    RunFrames(state, window, benchForm->Height(), [] { QCoreApplication::processEvents(); });
    state.counters["pixel_ratio"] = benchForm->PixelRatio();
}
BENCHMARK(BM_FormFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

// The frames are drawn on Qt's offscreen platform unless QT_QPA_PLATFORM
// names another.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    application.Initialize();
    TForm form(application);
    form.SetClientWidth(kClientWidth);
    form.SetClientHeight(kClientHeight);
    form.Show();
    if (!QTest::qWaitForWindowExposed(form.GetNative().Window())) return 1;
    QCoreApplication::processEvents();
    benchForm = &form;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    form.BeforeDestruction();
    return 0;
}
