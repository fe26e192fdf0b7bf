/*
 * Loads card sheets and draws single cards from them, one sheet pixel to one device pixel. A sheet
 * is size-checked and turned into 32-bit opaque pixels, then held in a cache that uses
 * QtSheetPictures to load or fit pictures for a pixel ratio. Draw prepares the cache for its
 * painter's ratio before it takes any cells.
 */
#include "platform/image_list.h"

#include <QImageReader>
#include <QPainter>
#include <QRectF>
#include <cmath>
#include <string>

#include "platform/card_sheet.h"
#include "platform/exception.h"
#include "platform/qt/image_list_native.h"
#include "resources/resource_paths.h"

namespace {

QImage Checked(const QImage& sheet, double scale, const QString& source) {
    CheckSheetSize(sheet.width(), sheet.height(), scale, source.toStdString());
    // Decoded once into an opaque format: drawing it is then a plain copy.
    return sheet.convertToFormat(QImage::Format_RGB32);
}

QImage Read(const QString& path, double scale) {
    QImageReader reader(path);
    const QImage sheet = reader.read();
    // QImageReader reports failure by a null image, so the reader's error text is put into the
    // exception here, before the size check could see a 0 by 0 sheet.
    if (sheet.isNull()) {
        throw Exception(
            UnreadableSheetMessage(path.toStdString(), reader.errorString().toStdString(), scale));
    }
    return Checked(sheet, scale, path);
}

// The cast to QRgb needs 32-bit pixels, which Checked provides.
SheetPixels PixelsOf(const QImage& image) {
    SheetPixels pixels{image.width(), image.height(), {}};
    pixels.pixels.resize(static_cast<std::size_t>(image.width()) *
                         static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Rows are packed without padding and the top byte is dropped: in a sheet 10 wide,
            // pixel (3, 2) goes to entry 23, and 0xFF336699 is stored as 0x336699.
            pixels.pixels[static_cast<std::size_t>(y * image.width() + x)] = row[x] & 0xFFFFFF;
        }
    }
    return pixels;
}

QImage ImageOf(const SheetPixels& pixels) {
    QImage image(pixels.width, pixels.height, QImage::Format_RGB32);
    for (int y = 0; y < pixels.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Format_RGB32 expects its unused top byte to be 0xFF, so the byte that PixelsOf removed
        // is put back.
        for (int x = 0; x < pixels.width; ++x) row[x] = 0xFF000000u | pixels.At(x, y);
    }
    return image;
}

}  // namespace

QImage QtSheetPictures::Embedded(double scale) {
    return Read(CardSheetPath(scale), scale);
}

void QtSheetPictures::Fit(QImage& cells, const QImage& drawn, double scale, double ratio) {
    cells = ImageOf(FitSheet(PixelsOf(drawn), scale, ratio));
}

TImageList::Native::Native(const QImage& sheet, double scale, const QString& source)
    : sheet_(Checked(sheet, scale, source), scale) {}

std::unique_ptr<TImageList::Native> TImageList::Native::FromFile(const QString& path,
                                                                 double scale) {
    // Read has already checked and converted the sheet. The constructor does both again, but
    // converting an image already in RGB32 just shares its pixels.
    return std::make_unique<Native>(Read(path, scale), scale, path);
}

std::unique_ptr<TImageList::Native> TImageList::Native::Embedded(double ratio) {
    // std::make_unique cannot reach the private default constructor, hence the plain new.
    std::unique_ptr<Native> sheet(new Native());
    sheet->PrepareFor(ratio);
    return sheet;
}

void TImageList::Native::PrepareFor(double ratio) const {
    sheet_.PrepareFor(ratio);
}

void TImageList::Native::Draw(QPainter& painter, int x, int y, int index) const {
    const double ratio = painter.device()->devicePixelRatio();
    PrepareFor(ratio);
    const TRect place = SheetCell(index, ratio);
    const double width = place.Right - place.Left;
    const double height = place.Bottom - place.Top;
    // The card's corner on a whole device pixel, as the window rounds its
    // coordinates, and its cell there pixel for pixel: the painter's own
    // scaling then maps one cell pixel onto one device pixel.
    const double left = static_cast<double>(std::lround(x * ratio));
    const double top = static_cast<double>(std::lround(y * ratio));
    // Smoothing could blend neighbouring pixels at the cell's edges. The caller's setting is put
    // back after the draw.
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // With no transform of the painter's own, ratio 1.5 and x = 5 give 7.5, rounded to 8; the
    // target starts at 8 / 1.5 = 5.33, which the painter maps back to device pixel 8. A cell 120
    // pixels wide gets a target 80 wide, again 120 on the device.
    painter.drawImage(QRectF(left / ratio, top / ratio, width / ratio, height / ratio),
                      sheet_.CellsAtRatio(), QRectF(place.Left, place.Top, width, height));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

TImageList::TImageList(double devicePixelRatio) : native_(Native::Embedded(devicePixelRatio)) {}

TImageList::TImageList(std::unique_ptr<Native> sheet) : native_(std::move(sheet)) {}

TImageList::~TImageList() = default;
TImageList::TImageList(TImageList&&) noexcept = default;
TImageList& TImageList::operator=(TImageList&&) noexcept = default;
