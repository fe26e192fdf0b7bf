#pragma once

#include <cmath>

#include "game/color.h"
#include "pixel_grid.h"
#include "platform/card_sheet.h"
#include "platform/image_list.h"

// The card images as the backend decodes and draws them, read back as pixels.

// The sheet that a TImageList made for `devicePixelRatio`, one of the
// scales the sheets are drawn at, draws from, in device pixels.
PixelGrid CardSheet(double devicePixelRatio);

// Image `index` of `sheet`, a sheet for `ratio` such as CardSheet gives.
inline PixelGrid SheetCell(const PixelGrid& sheet, int index, double ratio) {
    const TRect cell = SheetCell(index, ratio);
    return sheet.Part(cell.Left, cell.Top, cell.Right - cell.Left, cell.Bottom - cell.Top);
}

// Draws image `index` of `images` with its top left corner at the logical
// point (x, y) on a target of `width` x `height` logical pixels filled with
// `background`, at `ratio` device pixels per logical pixel, as the canvas
// draws it; returns the target in device pixels.
PixelGrid DrawnOnBackground(const TImageList& images, int index, int x, int y, int width,
                            int height, double ratio, TColor background);

// A logical coordinate or length in device pixels at `ratio`, as the
// windows round it.
inline int DeviceAt(int logical, double ratio) {
    return static_cast<int>(std::lround(logical * ratio));
}
