#pragma once

#include "platform/win32/windows_api.h"

// The layer's API counts logical pixels, those of a 96-DPI screen; Windows
// counts device pixels at the DPI of the window's monitor. These are the
// only places that convert between the two.

inline constexpr UINT kLogicalDpi = 96;

// A logical coordinate or length in device pixels at `dpi`, rounded to the
// nearest (halves away from zero) and kept within GDI's coordinate range.
int DeviceFromLogical(int logical, UINT dpi);

// A device coordinate or length in logical pixels, rounded to the nearest.
int LogicalFromDevice(int device, UINT dpi);

// The logical pixel that holds device pixel `device`: for mouse positions.
int LogicalPixelAt(int device, UINT dpi);

// The DPI of the window's monitor (Windows 10 1607 on), else the system DPI.
UINT WindowDpi(HWND window);

// The DPI of the primary display at the time the session began.
UINT SystemDpi();

// A system metric (such as SM_CXICON) at `dpi`: asked of Windows 10 1607
// on, else the system's value scaled from the system DPI.
int SystemMetricForDpi(int index, UINT dpi);

// The outer rectangle of a window with this style whose client area is
// `clientWidth` x `clientHeight` device pixels at `dpi`, menu bar included
// when `menu` is true; the client area's top left corner is at 0, 0.
RECT OuterRectForClient(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, bool menu,
                        UINT dpi);

// Asks Windows 10 1607 to scale a window's frame and menu bar with its DPI,
// which it does by itself from the Creators Update on; nothing elsewhere.
// Called while the window handles WM_NCCREATE.
void EnableNonClientScaling(HWND window);
