/*
 * Turns what the native image list holds or draws into pixel grids that tests can compare. One
 * function copies the decoded sheet directly; the other draws a single image into an off-screen
 * buffer over a known background and reads the buffer back. Both collect pixels row by row.
 */
#include "card_pictures.h"

#include <utility>
#include <vector>

#include "platform/win32/back_buffer.h"
#include "platform/win32/image_list_native.h"
#include "platform/win32/windows_api.h"
#include "win32_native.h"

// The sheet as the image list decoded it from the program's resources.
PixelGrid CardSheet(double devicePixelRatio) {
    const TImageList images(devicePixelRatio);
    const TImageList::Native& sheet = images.GetNative();
    const int width = sheet.SheetWidth();
    const int height = sheet.SheetHeight();
    std::vector<TColor> pixels;
    // Row order puts pixel (x, y) at y * width + x: in a sheet 10 wide, (3, 2) is entry 23.
    pixels.reserve(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels.push_back(sheet.SheetPixel(x, y));
    }
    return PixelGrid(width, height, std::move(pixels));
}

// The canvas hands the image list the ratio and the image's corner in device pixels.
PixelGrid DrawnOnBackground(const TImageList& images, int index, int x, int y, int width,
                            int height, double ratio, TColor background) {
    BackBuffer target;
    ResizeAndFill(target, DeviceAt(width, ratio), DeviceAt(height, ratio), background);
    // The image list is prepared for the same ratio that scales the buffer and the corner, before
    // it draws.
    images.GetNative().PrepareFor(ratio);
    images.GetNative().Draw(target.Dc(), DeviceAt(x, ratio), DeviceAt(y, ratio), index);
    std::vector<TColor> pixels;
    pixels.reserve(static_cast<std::size_t>(target.Width() * target.Height()));
    // The bounds come from the buffer, since its size is in device pixels, unlike the width and
    // height passed in.
    for (int row = 0; row < target.Height(); ++row) {
        for (int column = 0; column < target.Width(); ++column) {
            pixels.push_back(target.PixelAt(column, row));
        }
    }
    return PixelGrid(target.Width(), target.Height(), std::move(pixels));
}
