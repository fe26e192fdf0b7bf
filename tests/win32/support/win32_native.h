#pragma once

#include <cstddef>
#include <vector>

#include "game/color.h"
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

// The window's client area size, device pixels.
inline SIZE ClientSize(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return SIZE{client.right, client.bottom};
}

// The window's outer rectangle in screen coordinates, device pixels.
inline RECT WindowRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

// A control's place in its parent's client area.
inline RECT PlaceOf(HWND child) {
    RECT place = WindowRect(child);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

// The right edges of a status bar's parts; -1 for a part that runs to the
// bar's right end.
inline std::vector<int> PartEdges(HWND bar) {
    std::vector<int> edges(16);
    const auto count =
        SendMessageW(bar, SB_GETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
    edges.resize(static_cast<std::size_t>(count));
    return edges;
}

// Makes `picture` `width` x `height` device pixels, all of `color`.
inline void ResizeAndFill(BackBuffer& picture, int width, int height, TColor color) {
    picture.Resize(width, height);
    const RECT all{0, 0, width, height};
    SetDCBrushColor(picture.Dc(), color);
    FillRect(picture.Dc(), &all, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}
