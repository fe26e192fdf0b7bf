/*
 * Times fireworks frames drawn with GDI, registering one run per ellipse path so that the two can
 * be compared on the same particles. main shows the form and empties its message queue before
 * RunFrameBenchmarks starts, which publishes the form through benchForm. Both runs then draw into
 * that form, and RunFrames dispatches waiting messages after each frame with the clock stopped.
 */
#include <benchmark/benchmark.h>

#include "fireworks_frames.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/rect.h"
#include "platform/win32/ellipse_stamps.h"
#include "platform/win32/form_native.h"
#include "platform/win32/windows_api.h"

// The fireworks frame through the Win32 canvas; the frame reaches the screen
// between iterations.

namespace {

enum class EllipsePath { Stamped, Gdi };

// Draws through the form's canvas; its ellipses either as the canvas draws
// them (stamped) or by GDI's Ellipse for each, for comparison.
class PathCanvasWindow final : public CanvasWindow {
public:
    PathCanvasWindow(TForm& form, EllipsePath path) : CanvasWindow(form), path_(path) {}

    void Ellipse(int left, int top, int right, int bottom) override {
        if (path_ == EllipsePath::Stamped) {
            CanvasWindow::Ellipse(left, top, right, bottom);
            return;
        }
        TForm::Native& native = form_.GetNative();
        // Each edge is converted on its own rather than as a width, so ellipses sharing a logical
        // edge share the device edge as well.
        const RECT area{native.ToDevice(left), native.ToDevice(top), native.ToDevice(right),
                        native.ToDevice(bottom)};
        DrawGdiEllipse(native.DrawingDc(area), area, form_.Canvas().BrushColor(),
                       native.ToDevice(1));
    }

private:
    EllipsePath path_;
};

void DispatchWaitingMessages() {
    MSG message;
    // PeekMessageW returns zero on an empty queue, so the loop ends there, where GetMessageW would
    // block the benchmark waiting.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void BM_FormFrame(benchmark::State& state, EllipsePath path) {
    PathCanvasWindow window(*benchForm, path);
    RunFrames(state, window, benchForm->Height(), DispatchWaitingMessages);
    state.counters["pixel_ratio"] = benchForm->PixelRatio();
}
BENCHMARK_CAPTURE(BM_FormFrame, stamped, EllipsePath::Stamped)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FormFrame, gdi_ellipse, EllipsePath::Gdi)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    application.Initialize();
    TForm form(application);
    SizeLikeTheMainWindow(form);
    form.Show();
    DispatchWaitingMessages();
    return RunFrameBenchmarks(argc, argv, form);
}
