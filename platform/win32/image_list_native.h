#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "game/color.h"
#include "platform/image_list.h"
#include "platform/win32/back_buffer.h"
#include "platform/win32/png_decoder.h"
#include "platform/win32/windows_api.h"

// The card sheet in a picture of its own at `scale` device pixels per
// logical pixel (1 or 2), ready to be copied from.
class TImageList::Native {
public:
    // Checks the sheet's size; `source` names it in error messages.
    Native(const DecodedPicture& sheet, int scale, const std::string& source);

    // Decodes a PNG sheet; the layer's Exception says why it could not.
    static std::unique_ptr<Native> FromPng(const void* data, std::size_t size, int scale,
                                           const std::string& source);
    // The sheet embedded in the executable as the RCDATA resource `id`.
    static std::unique_ptr<Native> FromResource(int id, int scale, const std::string& source);

    // Draws image `index` into `area` (device pixels): copied as it is where
    // the area has the size of a cell of this sheet, smoothly scaled where
    // it has another.
    void Draw(HDC target, const RECT& area, int index) const;

    int Scale() const { return scale_; }
    // A pixel of the sheet, for tests.
    TColor SheetPixel(int x, int y) const;

private:
    BackBuffer sheet_;
    int scale_;
};
