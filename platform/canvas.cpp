#include "platform/canvas.h"

#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cstdint>

#include "platform/client_surface.h"
#include "platform/image_list.h"
#include "platform/qt_convert.h"

namespace {

// How far past its rectangle QPainter's one-pixel outline of an ellipse can
// reach: a flat ellipse's outline overshoots at its pointed ends, by up to
// about a tenth of its long side (7 pixels for 56 x 4, 30 for 300 x 4).
constexpr std::int64_t kOutlineReachBase = 2;
constexpr std::int64_t kLongSidePerReachPixel = 8;

}  // namespace

QPainter& TCanvas::PainterFor(const QRect& area) {
    return surface_.PainterFor(area);
}

void TCanvas::FillRect(const TRect& rect) {
    const QRect area(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1));
    if (area.isEmpty()) return;
    PainterFor(area).fillRect(area, ToQColor(brushColor_));
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    QPainter& painter = PainterFor(OutlineReach(left, top, right, bottom));
    ellipses_.Draw(painter, left, top, right, bottom, brushColor_);
}

// The pixels an ellipse in left..right-1, top..bottom-1 may change, within
// the client area; computed in 64 bits, as far-off corners would overflow.
QRect TCanvas::OutlineReach(int left, int top, int right, int bottom) const {
    const std::int64_t longSide = std::max(std::int64_t{right} - left, std::int64_t{bottom} - top);
    const std::int64_t reach = kOutlineReachBase + longSide / kLongSidePerReachPixel;
    const std::int64_t areaLeft = std::max<std::int64_t>(left - reach, 0);
    const std::int64_t areaTop = std::max<std::int64_t>(top - reach, 0);
    const std::int64_t areaRight = std::min<std::int64_t>(right + reach, surface_.width());
    const std::int64_t areaBottom = std::min<std::int64_t>(bottom + reach, surface_.height());
    if (areaLeft >= areaRight || areaTop >= areaBottom) return QRect();
    return QRect(QPoint(static_cast<int>(areaLeft), static_cast<int>(areaTop)),
                 QPoint(static_cast<int>(areaRight - 1), static_cast<int>(areaBottom - 1)));
}

void TCanvas::Draw(int x, int y, const TImageList& images, int index) {
    const QRect area(x, y, TImageList::kImageWidth, TImageList::kImageHeight);
    images.Draw(PainterFor(area), x, y, index);
}
