#include "platform/image_list.h"

#include <QImageReader>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <string>

#include "game/card.h"
#include "platform/exception.h"
#include "platform/qt/image_list_native.h"
#include "resources/resource_paths.h"

namespace {

QSize ExpectedSheetSize(int scale) {
    return {TImageList::kImageWidth * TImageList::kSheetColumns * scale,
            TImageList::kImageHeight * TImageList::kSheetRows * scale};
}

std::string SizeText(const QSize& size) {
    return std::to_string(size.width()) + " x " + std::to_string(size.height());
}

QString EmbeddedSheetPath(int scale) {
    return QString::fromLatin1(scale == 2 ? kCardSheet2xPath : kCardSheetPath);
}

int ScaleFor(double devicePixelRatio) {
    return devicePixelRatio > 1.0 ? 2 : 1;
}

}  // namespace

TImageList::Native::Native(const QImage& sheet, int scale, const QString& source) : scale_(scale) {
    const QSize expected = ExpectedSheetSize(scale);
    if (sheet.size() != expected) {
        throw Exception("The card images in \"" + source.toStdString() + "\" are " +
                        SizeText(sheet.size()) + " pixels; expected " + SizeText(expected) +
                        " pixels.");
    }
    // Decoded once into an opaque format: drawing it is then a plain copy.
    sheet_ = sheet.convertToFormat(QImage::Format_RGB32);
    sheet_.setDevicePixelRatio(scale);
}

std::unique_ptr<TImageList::Native> TImageList::Native::FromFile(const QString& path, int scale) {
    QImageReader reader(path);
    const QImage sheet = reader.read();
    if (sheet.isNull()) {
        throw Exception("Cannot read the card images from \"" + path.toStdString() + "\" (" +
                        reader.errorString().toStdString() + "); expected a picture of " +
                        SizeText(ExpectedSheetSize(scale)) + " pixels.");
    }
    return std::make_unique<Native>(sheet, scale, path);
}

void TImageList::Native::Draw(QPainter& painter, int x, int y, int index) const {
    if (index < 0 || index >= kImageCount) {
        throw Exception("Card image index " + std::to_string(index) +
                        " is out of range; valid indexes are 0.." +
                        std::to_string(kImageCount - 1) + ".");
    }
    const QRect cell((index % kSheetColumns) * kImageWidth * scale_,
                     (index / kSheetColumns) * kImageHeight * scale_, kImageWidth * scale_,
                     kImageHeight * scale_);
    // On a screen whose ratio differs from the sheet's (such as 1.5) the cell
    // is resampled; smoothly, rather than by dropping pixel rows.
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QPointF(x, y), sheet_, cell);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

TImageList::TImageList(double devicePixelRatio)
    : TImageList(Native::FromFile(EmbeddedSheetPath(ScaleFor(devicePixelRatio)),
                                  ScaleFor(devicePixelRatio))) {}

TImageList::TImageList(std::unique_ptr<Native> sheet) : native_(std::move(sheet)) {}

TImageList::~TImageList() = default;
TImageList::TImageList(TImageList&&) noexcept = default;
TImageList& TImageList::operator=(TImageList&&) noexcept = default;
