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

    // The sheet the page fetched for `scale`.
    static std::unique_ptr<Native> FromPage(int scale);

    int Scale() const { return scale_; }

    // Draws image `index` with its top left corner at device pixel (x, y)
    // of a picture at `targetScale`; a sheet of another scale is resampled
    // to the nearest pixel.
    void Draw(Picture& target, int x, int y, int targetScale, int index) const;

private:
    Picture sheet_;
    int scale_;
};
