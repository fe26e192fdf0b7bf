/*
 * Makes GDI fonts sized for a given DPI, from a program font description or from the system's
 * status bar metrics. The two caching classes wrap these makers and hand out a handle they go on
 * owning, so a handle is good only until its cache makes another font or drops this one.
 */
#include "platform/win32/layer_font.h"

#include "platform/win32/dpi.h"
#include "platform/win32/system_functions.h"
#include "platform/win32/utf16.h"
#include "platform/win32/windows_error.h"

GdiObject<HFONT> NewLayerFont(const TFont& font, UINT dpi) {
    LOGFONTW description{};
    // Negative: the height of the characters, without the line's leading.
    description.lfHeight = -DeviceFromLogical(font.PixelSize, dpi);
    description.lfWeight = font.Bold ? FW_BOLD : FW_NORMAL;
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfOutPrecision = OUT_DEFAULT_PRECIS;
    description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    description.lfQuality = DEFAULT_QUALITY;
    description.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    const std::wstring face = Utf16FromUtf8(font.Name);
    // copy() writes no terminator; the zeroed structure supplies it, so at most 31 characters of
    // the name are used.
    face.copy(description.lfFaceName, LF_FACESIZE - 1);
    GdiObject<HFONT> handle(CreateFontIndirectW(&description));
    if (!handle) ThrowWindowsError("Cannot make the font \"" + font.Name + "\"");
    return handle;
}

HFONT ScaledFont::For(const TFont& font, UINT dpi) {
    // Only the DPI is compared, so a changed `font` at the same DPI still gets the old handle
    // until Forget() is called.
    if (!handle_ || dpi_ != dpi) {
        handle_ = NewLayerFont(font, dpi);
        dpi_ = dpi;
    }
    return handle_.get();
}

GdiObject<HFONT> NewStatusFont(UINT dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    using ForDpiFunction = BOOL WINAPI(UINT, UINT, void*, UINT, UINT);
    static auto* const forDpi =
        SystemFunction<ForDpiFunction>(L"user32.dll", "SystemParametersInfoForDpi");
    if (forDpi == nullptr || !forDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi)) {
        if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
            ThrowWindowsError("Cannot read the system's status bar font");
        }
        LOGFONTW& font = metrics.lfStatusFont;
        // The plain call answers for the system DPI, so the height is scaled here: -12 at a system
        // DPI of 96 becomes -18 at 144. The per-DPI answer is scaled already and skips this.
        font.lfHeight = MulDiv(font.lfHeight, static_cast<int>(dpi), static_cast<int>(SystemDpi()));
    }
    GdiObject<HFONT> handle(CreateFontIndirectW(&metrics.lfStatusFont));
    if (!handle) ThrowWindowsError("Cannot make the system's status bar font");
    return handle;
}

HFONT StatusFont::For(UINT dpi) {
    if (!handle_ || dpi_ != dpi) {
        handle_ = NewStatusFont(dpi);
        dpi_ = dpi;
    }
    return handle_.get();
}
