#pragma once

#include "game/color.h"
#include "pixel_grid.h"
#include "platform/image_list.h"

// The card images as the backend decodes and draws them, read back as pixels.

// The sheet that a TImageList made for `devicePixelRatio` draws from, in
// device pixels.
PixelGrid CardSheet(double devicePixelRatio);

// Image `index` of `sheet`, a sheet of `scale` device pixels per logical
// pixel such as CardSheet gives.
inline PixelGrid SheetCell(const PixelGrid& sheet, int index, int scale) {
    return sheet.Part((index % TImageList::kSheetColumns) * TImageList::kImageWidth * scale,
                      (index / TImageList::kSheetColumns) * TImageList::kImageHeight * scale,
                      TImageList::kImageWidth * scale, TImageList::kImageHeight * scale);
}

// Draws image `index` of `images` with its top left corner at the logical
// point (x, y) on a target of `width` x `height` logical pixels filled with
// `background`, at `scale` device pixels per logical pixel, as the canvas
// draws it; returns the target in device pixels.
PixelGrid DrawnOnBackground(const TImageList& images, int index, int x, int y, int width,
                            int height, int scale, TColor background);
