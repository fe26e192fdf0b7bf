/*
 * Gives tests card pictures as plain pixel grids: the sheet as decoded from its resource, and an
 * image as the image list draws it on a coloured ground. Both end in PixelsOf, so their results
 * can be compared directly.
 */
#include "card_pictures.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <utility>
#include <vector>

#include "platform/qt/image_list_native.h"
#include "platform/qt/qt_convert.h"
#include "resources/resource_paths.h"
#include "screen_grab.h"

namespace {

PixelGrid PixelsOf(const QImage& image) {
    std::vector<TColor> pixels;
    pixels.reserve(static_cast<std::size_t>(image.width() * image.height()));
    // Pixels are stored row by row from the top, each row from left to right.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) pixels.push_back(PixelColor(image, x, y));
    }
    return PixelGrid(image.width(), image.height(), std::move(pixels));
}

}  // namespace

// Qt decodes the embedded sheet file afresh, apart from the image list.
PixelGrid CardSheet(double devicePixelRatio) {
    const QString path = CardSheetPath(SheetScaleFor(devicePixelRatio));
    return PixelsOf(QImage(path).convertToFormat(QImage::Format_RGB32));
}

PixelGrid DrawnOnBackground(const TImageList& images, int index, int x, int y, int width,
                            int height, double ratio, TColor background) {
    QImage target(DeviceAt(width, ratio), DeviceAt(height, ratio), QImage::Format_RGB32);
    // The painter now works in client units: at a ratio of 2, x = 10 falls on device pixel 20.
    target.setDevicePixelRatio(ratio);
    target.fill(ToQColor(background));
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&target);
        images.GetNative().Draw(painter, x, y, index);
    }
    return PixelsOf(target);
}
