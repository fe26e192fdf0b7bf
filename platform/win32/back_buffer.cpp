/*
 * Keeps a bitmap selected into a memory device context, so that GDI calls and direct writes reach
 * the same pixels. Resize replaces the bitmap and keeps the device context.
 */
#include "platform/win32/back_buffer.h"

#include <string>

#include "platform/win32/windows_error.h"

namespace {

// A 32-bit top-down DIB section of `width` x `height`; `bits` receives its pixels.
GdiObject<HBITMAP> NewDibSection(int width, int height, std::uint32_t*& bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // Negative: the first row is the top one.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    // At 32 bits a pixel the rows need no padding, so Row can step by the width alone.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    GdiObject<HBITMAP> bitmap(
        CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
    if (!bitmap) {
        ThrowWindowsError("Cannot make a picture of " + std::to_string(width) + " x " +
                          std::to_string(height) + " pixels");
    }
    bits = static_cast<std::uint32_t*>(pixels);
    return bitmap;
}

}  // namespace

void BackBuffer::Resize(int width, int height) {
    if (dc_ && width == width_ && height == height_) return;
    if (!dc_) dc_ = NewMemoryDc();
    // The new bitmap is made before the old one is released, so a failure here leaves the old
    // picture in place.
    std::uint32_t* bits = nullptr;
    // A DIB section needs at least one pixel.
    GdiObject<HBITMAP> bitmap = NewDibSection(width > 0 ? width : 1, height > 0 ? height : 1, bits);
    // GDI does not delete a bitmap that is selected into a device context, so the old one is
    // deselected before it is replaced.
    selection_ = SelectedObject();
    bitmap_ = std::move(bitmap);
    selection_ = SelectedObject(dc_.get(), bitmap_.get());
    bits_ = bits;
    // The requested size is kept even when it is 0, so repeating Resize(0, 0) returns early.
    width_ = width;
    height_ = height;
}

TColor BackBuffer::PixelAt(int x, int y) const {
    FinishGdiDrawing();
    return ColorOfDibPixel(Row(y)[x]);
}

void BackBuffer::CopyTo(HDC target, const RECT& area) const {
    BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top, dc_.get(),
           area.left, area.top, SRCCOPY);
}
