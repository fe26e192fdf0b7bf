#include "platform/qt/ellipse_cache.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QSize>
#include <QTransform>
#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/qt/qt_convert.h"

namespace {

// The pixel ratio the stamps for `painter` are rendered at, or 0 where a
// stamp could come out different from the ellipse drawn in place.
int StampRatio(const QPainter& painter) {
    if (painter.testRenderHint(QPainter::Antialiasing) ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter.opacity() != 1.0 || !painter.worldTransform().isIdentity()) {
        return 0;
    }
    const qreal ratio = painter.device()->devicePixelRatio();
    for (int whole = 1; whole <= EllipseCache::kLargestRatio; ++whole) {
        if (ratio == whole) return whole;
    }
    return 0;
}

// The smallest rectangle holding every pixel that is not fully transparent.
QRect DrawnArea(const QImage& picture) {
    int left = picture.width();
    int right = -1;
    int top = picture.height();
    int bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(line[x]) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

void DrawPlainEllipse(QPainter& painter, int left, int top, int right, int bottom, TColor fill) {
    if (right <= left || bottom <= top) return;
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(ToQColor(fill));
    // A one-pixel outline adds one pixel to the width and height of the
    // rectangle it is given, so that the outline ends at right - 1, bottom - 1.
    painter.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

void EllipseCache::Draw(QPainter& painter, int left, int top, int right, int bottom, TColor fill) {
    const std::int64_t width = std::int64_t{right} - left;
    const std::int64_t height = std::int64_t{bottom} - top;
    const int ratio = StampRatio(painter);
    if (width < 1 || height < 1 || width > kLargestStamp || height > kLargestStamp || ratio == 0 ||
        !stamps_.NearOrigin(left) || !stamps_.NearOrigin(top)) {
        DrawPlainEllipse(painter, left, top, right, bottom, fill);
        return;
    }
    const int stampWidth = static_cast<int>(width);
    const int stampHeight = static_cast<int>(height);
    const Stamp& stamp = stamps_.Find(
        stampWidth, stampHeight, fill, ratio,
        [&] { return RenderStamp(stampWidth, stampHeight, fill, ratio); },
        [](const Stamp& made) { return static_cast<std::size_t>(made.picture.sizeInBytes()); });
    if (!stamp.picture.isNull()) painter.drawImage(QPoint(left, top) + stamp.offset, stamp.picture);
}

EllipseCache::Stamp EllipseCache::RenderStamp(int width, int height, TColor fill, int ratio) {
    // The outline of a flat ellipse can reach several pixels past its
    // rectangle (7 for 56 x 4), so the ellipse is rendered with room to
    // spare and then cropped to what it drew.
    constexpr int margin = 16;
    QImage canvas(QSize(width + 2 * margin, height + 2 * margin) * ratio,
                  QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    DrawPlainEllipse(painter, margin, margin, margin + width, margin + height, fill);
    painter.end();

    const QRect drawn = DrawnArea(canvas);
    if (drawn.isEmpty()) return {};
    // Cropped at whole logical pixels, so that the stamp lands on the device
    // pixels the ellipse itself would have covered.
    const QRect logical(QPoint(drawn.left() / ratio, drawn.top() / ratio),
                        QPoint(drawn.right() / ratio, drawn.bottom() / ratio));
    QImage picture = canvas.copy(QRect(logical.topLeft() * ratio, logical.size() * ratio));
    picture.setDevicePixelRatio(ratio);
    return {std::move(picture), logical.topLeft() - QPoint(margin, margin)};
}
