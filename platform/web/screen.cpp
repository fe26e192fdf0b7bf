#include "platform/screen.h"

#include "platform/web/page.h"

// The page's screen is its viewport, and the desktop is that screen.
int ScreenLeft() {
    return 0;
}

int ScreenTop() {
    return 0;
}

int ScreenWidth() {
    return orlena_screen_width();
}

int ScreenHeight() {
    return orlena_screen_height();
}

int DesktopWidth() {
    return orlena_screen_width();
}

int DesktopHeight() {
    return orlena_screen_height();
}

// The browser's prefers-reduced-motion, which follows the system's setting.
bool PrefersReducedMotion() {
    return orlena_prefers_reduced_motion() != 0;
}

// A viewport taller than wide: a phone held upright.
bool ScreenIsUpright() {
    return orlena_screen_height() > orlena_screen_width();
}
