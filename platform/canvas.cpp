#include "platform/canvas.h"

#include <QPainter>
#include <QPen>
#include <QRect>

#include "platform/client_surface.h"
#include "platform/image_list.h"
#include "platform/qt_convert.h"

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
    QPainter& painter = PainterFor(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(ToQColor(brushColor_));
    // A one-pixel outline adds one pixel to the width and height of the
    // rectangle it is given, so that the outline ends at right - 1, bottom - 1.
    painter.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

void TCanvas::Draw(int x, int y, const TImageList& images, int index) {
    const QRect area(x, y, TImageList::kImageWidth, TImageList::kImageHeight);
    images.Draw(PainterFor(area), x, y, index);
}
