#include "platform/screen.h"

#include "platform/win32/dpi.h"
#include "platform/win32/windows_api.h"

// Windows gives these in device pixels; the layer counts logical ones.

// The primary display's top left corner is the origin of the desktop's
// coordinates.
int ScreenLeft() {
    return 0;
}

int ScreenTop() {
    return 0;
}

int ScreenWidth() {
    return LogicalFromDevice(GetSystemMetrics(SM_CXSCREEN), SystemDpi());
}

int ScreenHeight() {
    return LogicalFromDevice(GetSystemMetrics(SM_CYSCREEN), SystemDpi());
}

int DesktopWidth() {
    return LogicalFromDevice(GetSystemMetrics(SM_CXVIRTUALSCREEN), SystemDpi());
}

int DesktopHeight() {
    return LogicalFromDevice(GetSystemMetrics(SM_CYVIRTUALSCREEN), SystemDpi());
}

// The desktop builds keep the fireworks moving, as the game always has.
bool PrefersReducedMotion() {
    return false;
}

// A desktop window keeps its shape on a display turned upright.
bool ScreenIsUpright() {
    return false;
}
