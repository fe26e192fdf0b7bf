#pragma once

#include <cstdint>

#include "game/color.h"
#include "platform/win32/gdi_handles.h"
#include "platform/win32/windows_api.h"

// A picture in memory at device resolution: a 32-bit top-down DIB section
// selected into a memory device context, so that GDI can draw on it and the
// layer can write its pixels (0x00RRGGBB) directly.
class BackBuffer {
public:
    BackBuffer() = default;
    BackBuffer(const BackBuffer&) = delete;
    BackBuffer& operator=(const BackBuffer&) = delete;

    // Makes it `width` x `height` device pixels; the pixels are then black.
    // Does nothing when it has that size already.
    void Resize(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // The device context for drawing with GDI.
    HDC Dc() const { return dc_.get(); }

    // Row `y` of the pixels, for writing them directly. GDI may still hold
    // drawing back in its batch: call FinishGdiDrawing first.
    std::uint32_t* Row(int y) const { return bits_ + static_cast<std::ptrdiff_t>(y) * width_; }
    void FinishGdiDrawing() const { GdiFlush(); }

    // The pixel at (x, y) as a colour, for tests.
    TColor PixelAt(int x, int y) const;

    // Copies `area` (device pixels, the same on both) to `target`.
    void CopyTo(HDC target, const RECT& area) const;

private:
    MemoryDc dc_;
    GdiObject<HBITMAP> bitmap_;
    SelectedObject selection_;
    std::uint32_t* bits_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

// A pixel of a 32-bit DIB as a colour.
constexpr TColor ColorOfDibPixel(std::uint32_t pixel) {
    return static_cast<TColor>(((pixel >> 16) & 0xFF) | (pixel & 0xFF00) | ((pixel & 0xFF) << 16));
}
