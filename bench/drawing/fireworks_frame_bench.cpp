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

#include "fireworks_frames.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/qt/client_surface.h"
#include "platform/qt/ellipse_cache.h"
#include "platform/qt/form_native.h"
#include "platform/qt/qt_convert.h"

// The fireworks frame on Qt: through the form's canvas, and on pictures like
// the client surface's with QPainter's ellipses or the cache's stamps.

namespace {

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
    SizeLikeTheMainWindow(form);
    form.Show();
    if (!QTest::qWaitForWindowExposed(form.GetNative().Window())) return 1;
    QCoreApplication::processEvents();
    return RunFrameBenchmarks(argc, argv, form);
}
