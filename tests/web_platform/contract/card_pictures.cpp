#include "card_pictures.h"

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

// The sheet the image list copies the cards from at the ratio.
PixelGrid CardSheet(double devicePixelRatio) {
    const TImageList images(devicePixelRatio);
    images.GetNative().PrepareFor(devicePixelRatio);
    return GridOf(images.GetNative().Cells());
}

// The canvas hands the image list the image's corner in device pixels,
// rounded as the window rounds its coordinates.
PixelGrid DrawnOnBackground(const TImageList& images, int index, int x, int y, int width,
                            int height, double ratio, TColor background) {
    Picture target;
    target.Resize(DeviceAt(width, ratio), DeviceAt(height, ratio));
    target.Fill(0, 0, target.Width(), target.Height(), background);
    images.GetNative().PrepareFor(ratio);
    images.GetNative().Draw(target, DeviceAt(x, ratio), DeviceAt(y, ratio), index);
    return GridOf(target);
}
