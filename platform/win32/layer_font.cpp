#include "platform/win32/layer_font.h"

#include "platform/win32/dpi.h"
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
    face.copy(description.lfFaceName, LF_FACESIZE - 1);
    GdiObject<HFONT> handle(CreateFontIndirectW(&description));
    if (!handle) ThrowWindowsError("Cannot make the font \"" + font.Name + "\"");
    return handle;
}

HFONT ScaledFont::For(const TFont& font, UINT dpi) {
    if (!handle_ || dpi_ != dpi) {
        handle_ = NewLayerFont(font, dpi);
        dpi_ = dpi;
    }
    return handle_.get();
}
