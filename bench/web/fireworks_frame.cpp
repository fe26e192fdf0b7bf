// The fireworks frame on the web, for a page that times it: 2,000 sparks and
// 5 shells drawn through the form's canvas into wasm memory and put on the
// page's canvas, as the page's animation frame puts it, then one step of the
// particle system. The page calls orlena_bench_fireworks_frame once per
// frame and measures the script time.

#include <emscripten/emscripten.h>

#include "fireworks_scene.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/web/form_native.h"

namespace {

// The fireworks of the benchmarks, for a form given the main window's size.
TParticleSystem FireworksFor(TForm& form) {
    SizeLikeTheMainWindow(form);
    return SteadyFireworks(form.Height());
}

struct Bench {
    explicit Bench(TApplication& application)
        : form(application),
          window(form),
          prepared(FireworksFor(form)),
          fireworks(prepared),
          sequence(window, fireworks) {
        form.Show();
    }

    TForm form;
    CanvasWindow window;
    const TParticleSystem prepared;
    TParticleSystem fireworks;
    TVictorySequence sequence;
};

Bench* bench = nullptr;

}  // namespace

extern "C" {

// Draws one frame from the prepared particles and presents it; returns the
// number of sparks drawn.
EMSCRIPTEN_KEEPALIVE int orlena_bench_fireworks_frame() {
    bench->fireworks = bench->prepared;
    bench->sequence.SalutTimerTimer();
    bench->form.GetNative().Frame();
    return static_cast<int>(bench->prepared.particles().size());
}

EMSCRIPTEN_KEEPALIVE int orlena_bench_shells() {
    return static_cast<int>(bench->prepared.shells().size());
}
}

int main(int argc, char** argv) {
    // Both live on after main returns: the page calls the frames later.
    static TApplication application(argc, argv);
    application.Initialize();
    static Bench frames(application);
    bench = &frames;
    return 0;
}
