#pragma once

#include "game/color.h"
#include "platform/form.h"
#include "platform/win32/back_buffer.h"
#include "platform/win32/windows_api.h"
#include "win32_native.h"

// The form's client area as it is on the screen now, in device pixels: what
// the window system has been given, not a fresh paint. Child windows (the
// status bar) are not clipped away: their pixels count.
class ScreenGrab {
public:
    explicit ScreenGrab(const TForm& form) {
        const HWND window = WindowOf(form);
        RECT client{};
        GetClientRect(window, &client);
        picture_.Resize(client.right, client.bottom);
        const HDC dc = GetDCEx(window, nullptr, DCX_CACHE);
        BitBlt(picture_.Dc(), 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
        ReleaseDC(window, dc);
    }

    TColor At(int x, int y) const { return picture_.PixelAt(x, y); }

private:
    BackBuffer picture_;
};

// One pixel of the client area as it is on the screen now.
inline TColor ScreenPixel(const TForm& form, int x, int y) {
    return ScreenGrab(form).At(x, y);
}
