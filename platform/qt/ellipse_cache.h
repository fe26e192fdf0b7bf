#pragma once

#include <QImage>
#include <QPoint>
#include <cstddef>

#include "game/color.h"
#include "platform/ellipse_stamp_cache.h"

class QPainter;

// The canvas's ellipse as QPainter draws it: inscribed in left..right-1,
// top..bottom-1, filled with `fill` and outlined with the black one-pixel pen.
// Nothing is drawn when the rectangle is empty.
void DrawPlainEllipse(QPainter& painter, int left, int top, int right, int bottom, TColor fill);

// Draws the same pixels as DrawPlainEllipse, several times faster for small
// ellipses: each size, colour and pixel ratio is rendered once by
// DrawPlainEllipse into a transparent picture, which is then stamped. Aliased
// drawing at whole device pixels moves with the rectangle, so a stamp is
// exact wherever it lands, clipped at the image edges like the ellipse.
//
// The plain path draws instead wherever a stamp could differ: rectangles
// wider or taller than kLargestStamp or empty, far-off corners, a fractional
// or large pixel ratio, and painters that antialias, transform, blend other
// than by source-over or draw with less than full opacity.
class EllipseCache {
public:
    static constexpr int kLargestStamp = 64;
    static constexpr int kLargestRatio = 3;
    // The stamps are all dropped before they would take more than this.
    static constexpr std::size_t kStampBudget = std::size_t{8} << 20;

    void Draw(QPainter& painter, int left, int top, int right, int bottom, TColor fill);

    std::size_t StampBytes() const { return stamps_.Bytes(); }

private:
    // The ellipse's pixels; `offset` from the rectangle's top left corner to
    // the picture's, in logical pixels. A null picture when nothing is drawn.
    struct Stamp {
        QImage picture;
        QPoint offset;
    };

    static Stamp RenderStamp(int width, int height, TColor fill, int ratio);

    EllipseStampCache<Stamp> stamps_{kStampBudget};
};
