#include "platform/image_list.h"

#include <QImageReader>
#include <QPainter>
#include <QRect>
#include <string>

#include "platform/card_sheet.h"
#include "platform/exception.h"
#include "platform/qt/image_list_native.h"
#include "resources/resource_paths.h"

namespace {

QString EmbeddedSheetPath(int scale) {
    return QString::fromLatin1(scale == 2 ? kCardSheet2xPath : kCardSheetPath);
}

}  // namespace

TImageList::Native::Native(const QImage& sheet, int scale, const QString& source) : scale_(scale) {
    CheckSheetSize(sheet.width(), sheet.height(), scale, source.toStdString());
    // Decoded once into an opaque format: drawing it is then a plain copy.
    sheet_ = sheet.convertToFormat(QImage::Format_RGB32);
    sheet_.setDevicePixelRatio(scale);
}

std::unique_ptr<TImageList::Native> TImageList::Native::FromFile(const QString& path, int scale) {
    QImageReader reader(path);
    const QImage sheet = reader.read();
    if (sheet.isNull()) {
        throw Exception(
            UnreadableSheetMessage(path.toStdString(), reader.errorString().toStdString(), scale));
    }
    return std::make_unique<Native>(sheet, scale, path);
}

void TImageList::Native::Draw(QPainter& painter, int x, int y, int index) const {
    const TRect place = SheetCell(index, scale_);
    const QRect cell(place.Left, place.Top, place.Right - place.Left, place.Bottom - place.Top);
    // On a screen whose ratio differs from the sheet's (such as 1.5) the cell
    // is resampled; smoothly, rather than by dropping pixel rows.
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QPointF(x, y), sheet_, cell);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

TImageList::TImageList(double devicePixelRatio)
    : TImageList(Native::FromFile(EmbeddedSheetPath(SheetScaleFor(devicePixelRatio)),
                                  SheetScaleFor(devicePixelRatio))) {}

TImageList::TImageList(std::unique_ptr<Native> sheet) : native_(std::move(sheet)) {}

TImageList::~TImageList() = default;
TImageList::TImageList(TImageList&&) noexcept = default;
TImageList& TImageList::operator=(TImageList&&) noexcept = default;
