#include "window_test_support.h"

#include <emscripten/emscripten.h>
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <vector>

#include "contract_page.h"
#include "platform/web/form_native.h"

// The window tests' view of the window system in headless Chromium: the
// browser's event loop runs while the test waits in emscripten_sleep; a
// screen grab and a player's mouse come from the runner outside the page,
// through Chromium's own screenshots and input.

namespace {

constexpr double kHangGuardMs = 60000;

// Waits for the runner's answer to request `id` and returns its bytes.
std::vector<std::uint8_t> AnswerOf(int id) {
    if (!ProcessEventsUntil([id] { return contract_answered(id) != 0; })) {
        throw std::runtime_error("the runner did not answer request " + std::to_string(id));
    }
    int size = 0;
    std::uint8_t* bytes = contract_take_answer(id, &size);
    std::vector<std::uint8_t> answer(bytes, bytes + size);
    std::free(bytes);
    return answer;
}

TColor ColorOf(std::uint32_t pixel) {
    return pixel & 0xFFFFFFu;
}

void Mouse(const TForm& form, const char* type, TMouseButton button, int x, int y) {
    AnswerOf(contract_request_mouse(&form, type, static_cast<int>(button), x, y));
    SettleEvents();
}

void RunStep(void* step) {
    auto* owned = static_cast<std::function<void()>*>(step);
    (*owned)();
    delete owned;
}

}  // namespace

bool ProcessEventsUntil(const std::function<bool()>& done) {
    const double start = emscripten_get_now();
    while (!done()) {
        if (emscripten_get_now() - start > kHangGuardMs) return false;
        emscripten_sleep(1);
    }
    return true;
}

// A few turns of the browser's loop: timers, the flush after an event and
// a frame.
void SettleEvents() {
    for (int turn = 0; turn < 3; ++turn) emscripten_sleep(10);
}

void RunSoon(std::function<void()> step) {
    emscripten_async_call(&RunStep, new std::function<void()>(std::move(step)), 0);
}

bool ShowAndWait(TForm& form) {
    form.Show();
    SettleEvents();
    return form.Visible();
}

// Chromium's screenshot of the client area, at a pixel ratio of 1.
PixelGrid GrabScreen(const TForm& form) {
    const std::vector<std::uint8_t> png = AnswerOf(contract_request_grab(&form));
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* rgba = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width, &height,
                                          &channels, 4);
    if (rgba == nullptr) throw std::runtime_error("the runner's screenshot is no PNG");
    std::vector<TColor> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int i = 0; i < width * height; ++i) {
        const stbi_uc* p = rgba + 4 * i;
        pixels.push_back(p[0] | (TColor{p[1]} << 8) | (TColor{p[2]} << 16));
    }
    stbi_image_free(rgba);
    return PixelGrid(width, height, std::move(pixels));
}

// The form's picture read in client pixels: the device pixel at the top
// left of each.
PixelGrid GrabPicture(const TForm& form) {
    const TForm::Native& native = form.GetNative();
    std::vector<TColor> pixels;
    pixels.reserve(static_cast<std::size_t>(form.ClientWidth()) * form.ClientHeight());
    for (int y = 0; y < form.ClientHeight(); ++y) {
        for (int x = 0; x < form.ClientWidth(); ++x) {
            pixels.push_back(ColorOf(native.Shown().Pixel(native.ToDevice(x), native.ToDevice(y))));
        }
    }
    return PixelGrid(form.ClientWidth(), form.ClientHeight(), std::move(pixels));
}

// The form's picture as composed, in device pixels.
PixelGrid GrabDevicePicture(const TForm& form) {
    const Picture& shown = form.GetNative().Shown();
    std::vector<TColor> pixels;
    pixels.reserve(static_cast<std::size_t>(shown.Width()) * shown.Height());
    for (int y = 0; y < shown.Height(); ++y) {
        for (int x = 0; x < shown.Width(); ++x) pixels.push_back(ColorOf(shown.Pixel(x, y)));
    }
    return PixelGrid(shown.Width(), shown.Height(), std::move(pixels));
}

void PressAt(const TForm& form, TMouseButton button, int x, int y) {
    Mouse(form, "mousePressed", button, x, y);
}

void ReleaseAt(const TForm& form, TMouseButton button, int x, int y) {
    Mouse(form, "mouseReleased", button, x, y);
}

void ClickAt(const TForm& form, TMouseButton button, int x, int y) {
    PressAt(form, button, x, y);
    ReleaseAt(form, button, x, y);
}

// A page's form takes keys through the grid of its accessible table, which
// only the game's main window has. The tests that press keys are those of
// the main window, which the web build runs as browser tests of the game's
// page (tests/web/keyboard_test.mjs) rather than as window tests.
void PressKey(const TForm&, TKey) {
    ADD_FAILURE() << "PressKey: the page's keys are tested on the game's page";
}

void PressShortCut(const TForm&, TShortCut shortCut) {
    contract_press_key(ShortCutText(shortCut).c_str());
    SettleEvents();
}

std::string ShownShortCut(const TMenuItem& item) {
    char shown[64] = {};
    contract_shown_shortcut(&item, shown, sizeof shown);
    return shown;
}

bool ClientAreaHasKeyboardFocus(const TForm&) {
    ADD_FAILURE() << "ClientAreaHasKeyboardFocus: the page's keys are tested on the game's page";
    return false;
}

void Choose(const TForm&, const TMenuItem& item) {
    contract_choose(&item);
    SettleEvents();
}

// A page has no window the system could close; the layer's own request is
// the nearest thing.
void AskToCloseAsTheWindowSystemDoes(const TForm& form) {
    const_cast<TForm&>(form).Close();
}

// The browser keeps the canvas; the nearest thing to a paint it asks for is
// the repaint after a change of the pixel ratio, at the next frame.
void PaintAsTheWindowSystemAsks(const TForm& form) {
    form.GetNative().ScreenChanged();
    SettleEvents();
}

int DesktopLeft() {
    return 0;
}

int DesktopTop() {
    return 0;
}
