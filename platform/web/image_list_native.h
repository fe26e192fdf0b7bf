#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/image_list.h"
#include "platform/web/picture.h"

// The card sheet decoded into device pixels at `scale` (1 or 2).
class TImageList::Native {
public:
    // Decodes PNG bytes and checks the sheet's size; `source` names it in
    // error messages, which the layer's Exception carries.
    Native(const std::vector<std::uint8_t>& png, int scale, const std::string& source);
    // Takes pixels decoded already (RGBA rows) and checks the sheet's size.
    Native(std::vector<std::uint32_t> rgba, int width, int height, int scale,
           const std::string& source);

    // The sheet the page fetched for `scale`: as the browser decoded it, or
    // else decoded here.
    static std::unique_ptr<Native> FromPage(int scale);

    int Scale() const { return scale_; }

    // Draws image `index` with its top left corner at device pixel (x, y)
    // of a picture at `targetScale`. For another scale than its own it draws
    // from the page's sheet of that scale, once the page has it (after a
    // change of the pixel ratio), and until then resamples its own to the
    // nearest pixel.
    void Draw(Picture& target, int x, int y, int targetScale, int index) const;

private:
    const Native* SheetFor(int scale) const;

    Picture sheet_;
    int scale_;
    // The page's sheet of the other scale, decoded when first needed.
    mutable std::unique_ptr<Native> other_;
};
