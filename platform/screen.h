#pragma once

// The primary display, in pixels: its top left corner on the desktop (not
// always 0, 0: another display may lie left of or above it) and its size.
int ScreenLeft();
int ScreenTop();
int ScreenWidth();
int ScreenHeight();

// The desktop: the area that covers all displays.
int DesktopWidth();
int DesktopHeight();

// Whether the player has asked the system to keep motion on the screen to a
// minimum; the victory's fireworks then stand still.
bool PrefersReducedMotion();

// Whether the screen stands upright for the window's content: a page whose
// viewport is taller than wide (a phone held upright). A desktop's window
// keeps its own shape on any display: false there.
bool ScreenIsUpright();

// Where a window of `windowExtent` starts, from the display's edge, when
// centred on a display of `desktopExtent` along one axis; a window larger
// than the display starts at its edge.
constexpr int DesktopCenterOffset(int desktopExtent, int windowExtent) {
    const int offset = (desktopExtent - windowExtent) / 2;
    return offset < 0 ? 0 : offset;
}
