#pragma once

#include "platform/form.h"
#include "platform/menu.h"
#include "platform/status_bar.h"
#include "platform/win32/back_buffer.h"
#include "platform/win32/form_native.h"
#include "platform/win32/menu_native.h"
#include "platform/win32/status_bar_native.h"
#include "platform/win32/windows_api.h"

// The Windows objects behind the layer's classes, for tests of the Windows
// backend.

inline HWND WindowOf(const TForm& form) {
    return form.GetNative().Handle();
}

// The client area's picture as it is now, not a fresh paint.
inline const BackBuffer& PictureOf(const TForm& form) {
    return form.GetNative().Picture();
}

inline HMENU MenuBarOf(const TMainMenu& menu) {
    return menu.GetNative().Bar();
}

inline HWND StatusBarWindowOf(const TStatusBar& statusBar) {
    return statusBar.GetNative().Handle();
}

// The item's menu and its place there.
inline HMENU ContainerOf(const TMenuItem& item) {
    return item.GetNative().Container();
}

inline UINT PositionOf(const TMenuItem& item) {
    return static_cast<UINT>(item.GetNative().Position());
}

// The form's client area in screen coordinates, device pixels.
inline POINT ClientOrigin(const TForm& form) {
    POINT origin{0, 0};
    ClientToScreen(WindowOf(form), &origin);
    return origin;
}
