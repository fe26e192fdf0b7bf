#include "card_frame.h"

#include <QImage>
#include <QPainter>

void FrameCard(QImage& card, int thickness, const QColor& frame) {
    // Whole device pixels throughout: nothing here may be antialiased.
    const int s = thickness;
    const int w = card.width();
    const int h = card.height();
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(2 * s, 0, w - 4 * s, s, frame);
    painter.fillRect(2 * s, h - s, w - 4 * s, s, frame);
    painter.fillRect(0, 2 * s, s, h - 4 * s, frame);
    painter.fillRect(w - s, 2 * s, s, h - 4 * s, frame);
    const int lefts[] = {0, w - 2 * s};
    const int tops[] = {0, h - 2 * s};
    for (const int left : lefts) {
        for (const int top : tops) {
            // The 2 x 2 block at the corner: three white cells and one of frame.
            const int innerX = left == 0 ? s : left;
            const int innerY = top == 0 ? s : top;
            painter.fillRect(left, top, 2 * s, 2 * s, Qt::white);
            painter.fillRect(innerX, innerY, s, s, frame);
        }
    }
}
