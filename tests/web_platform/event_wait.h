#pragma once

#include <emscripten/emscripten.h>

#include <functional>

// Lets node's event loop run (the page library's timers and flushes) until
// `done` holds; false if it did not within `limitMs`, which only keeps a
// broken test from hanging.
inline bool WaitForEvents(const std::function<bool()>& done, double limitMs = 5000) {
    const double start = emscripten_get_now();
    while (!done()) {
        if (emscripten_get_now() - start > limitMs) return false;
        emscripten_sleep(1);
    }
    return true;
}
