#include "card_pictures.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/web/image_list_native.h"
#include "platform/web/picture.h"

namespace {

PixelGrid GridOf(const Picture& picture) {
    std::vector<TColor> pixels;
    pixels.reserve(static_cast<std::size_t>(picture.Width()) * picture.Height());
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) pixels.push_back(picture.Pixel(x, y) & 0xFFFFFFu);
    }
    return PixelGrid(picture.Width(), picture.Height(), std::move(pixels));
}

}  // namespace

// The sheet as the image list decoded it from the page's file, drawn whole.
PixelGrid CardSheet(double devicePixelRatio) {
    const TImageList images(devicePixelRatio);
    const int scale = images.GetNative().Scale();
    Picture sheet;
    sheet.Resize(TImageList::kSheetColumns * TImageList::kImageWidth * scale,
                 TImageList::kSheetRows * TImageList::kImageHeight * scale);
    for (int index = 0; index < 43; ++index) {
        images.GetNative().Draw(
            sheet, (index % TImageList::kSheetColumns) * TImageList::kImageWidth * scale,
            (index / TImageList::kSheetColumns) * TImageList::kImageHeight * scale, scale, index);
    }
    return GridOf(sheet);
}

// The canvas hands the image list the image's corner in device pixels. The
// page composes at whole scales only, so `ratio` is 1 or 2 here.
PixelGrid DrawnOnBackground(const TImageList& images, int index, int x, int y, int width,
                            int height, double ratio, TColor background) {
    const int scale = static_cast<int>(std::lround(ratio));
    Picture target;
    target.Resize(width * scale, height * scale);
    target.Fill(0, 0, width * scale, height * scale, background);
    images.GetNative().Draw(target, x * scale, y * scale, scale, index);
    return GridOf(target);
}
