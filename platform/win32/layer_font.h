#pragma once

#include "platform/font.h"
#include "platform/win32/gdi_handles.h"
#include "platform/win32/windows_api.h"

// The GDI font for `font` at `dpi`: its character height scaled to the DPI,
// bold or normal, the face as named. Windows maps a face it lacks to the
// nearest one it has.
GdiObject<HFONT> NewLayerFont(const TFont& font, UINT dpi);

// A font kept for the DPI it was made for, and made again at another one.
class ScaledFont {
public:
    HFONT For(const TFont& font, UINT dpi);
    // The font changed: it is made again on its next use.
    void Forget() { handle_.reset(); }

private:
    GdiObject<HFONT> handle_;
    UINT dpi_ = 0;
};

// The font Windows gives status bars at `dpi`: the status font of the
// non-client metrics, a face of the system's own that scales to every DPI
// and shows the system's scripts. Asked for at the DPI on Windows 10 1607
// on; before that, the system's one scaled from the system DPI.
GdiObject<HFONT> NewStatusFont(UINT dpi);

// The status font kept for the DPI it was made for, and made again at another one.
class StatusFont {
public:
    HFONT For(UINT dpi);

private:
    GdiObject<HFONT> handle_;
    UINT dpi_ = 0;
};
