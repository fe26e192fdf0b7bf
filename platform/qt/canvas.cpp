#include "platform/canvas.h"

#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cstdint>

#include "platform/form.h"
#include "platform/image_list.h"
#include "platform/qt/canvas_native.h"
#include "platform/qt/client_surface.h"
#include "platform/qt/form_native.h"
#include "platform/qt/image_list_native.h"
#include "platform/qt/qt_convert.h"

namespace {

// How far past its rectangle QPainter's one-pixel outline of an ellipse can
// reach: a flat ellipse's outline overshoots at its pointed ends, by up to
// about a tenth of its long side (7 pixels for 56 x 4, 30 for 300 x 4).
constexpr std::int64_t kOutlineReachBase = 2;
constexpr std::int64_t kLongSidePerReachPixel = 8;

// The pixels an ellipse in left..right-1, top..bottom-1 may change, within a
// client area of `width` x `height`; computed in 64 bits, as far-off corners
// would overflow.
QRect OutlineReach(int left, int top, int right, int bottom, int width, int height) {
    const std::int64_t longSide = std::max(std::int64_t{right} - left, std::int64_t{bottom} - top);
    const std::int64_t reach = kOutlineReachBase + longSide / kLongSidePerReachPixel;
    const std::int64_t areaLeft = std::max<std::int64_t>(left - reach, 0);
    const std::int64_t areaTop = std::max<std::int64_t>(top - reach, 0);
    const std::int64_t areaRight = std::min<std::int64_t>(right + reach, width);
    const std::int64_t areaBottom = std::min<std::int64_t>(bottom + reach, height);
    if (areaLeft >= areaRight || areaTop >= areaBottom) return QRect();
    return QRect(QPoint(static_cast<int>(areaLeft), static_cast<int>(areaTop)),
                 QPoint(static_cast<int>(areaRight - 1), static_cast<int>(areaBottom - 1)));
}

}  // namespace

TCanvas::TCanvas(TForm& form) : form_(form), native_(std::make_unique<Native>()) {}

TCanvas::~TCanvas() = default;

void TCanvas::FillRect(const TRect& rect) {
    const QRect area(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1));
    if (area.isEmpty() || form_.GetNative().Surface().Dormant()) return;
    form_.GetNative().Surface().PainterFor(area).fillRect(area, ToQColor(brushColor_));
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    ClientSurface& surface = form_.GetNative().Surface();
    if (right <= left || bottom <= top || surface.Dormant()) return;
    QPainter& painter = surface.PainterFor(
        OutlineReach(left, top, right, bottom, surface.width(), surface.height()));
    native_->ellipses.Draw(painter, left, top, right, bottom, brushColor_);
}

void TCanvas::Draw(int x, int y, const TImageList& images, int index) {
    if (form_.GetNative().Surface().Dormant()) return;
    // Copied one to one at a fractional ratio, a card may reach up to one
    // device pixel past its logical size.
    const QRect area(x, y, TImageList::kImageWidth + 1, TImageList::kImageHeight + 1);
    images.GetNative().Draw(form_.GetNative().Surface().PainterFor(area), x, y, index);
}
