#include "suit_pips.h"

#include <QPainter>
#include <QTransform>
#include <cstddef>
#include <vector>

namespace {

constexpr int kClubs = 0;
constexpr int kSpades = 1;
constexpr int kDiamonds = 2;

// One piece of an outline: a cubic curve's two control points and its end.
struct Cubic {
    QPointF control1;
    QPointF control2;
    QPointF end;
};

QPointF Mirrored(const QPointF& point) {
    return QPointF(1.0 - point.x(), point.y());
}

// Adds an outline that is symmetric about the unit square's upright middle:
// its left half from `start`, a straight line across where that half ends
// off the middle, the same half mirrored back to `start`'s mirror image, and
// the line that closes it.
void AddSymmetricOutline(QPainterPath& path, const QPointF& start,
                         const std::vector<Cubic>& leftHalf) {
    path.moveTo(start);
    for (const Cubic& piece : leftHalf) path.cubicTo(piece.control1, piece.control2, piece.end);
    const QPointF& turn = leftHalf.back().end;
    if (turn.x() != 0.5) path.lineTo(Mirrored(turn));
    for (std::size_t i = leftHalf.size(); i-- > 0;) {
        const QPointF& from = i > 0 ? leftHalf[i - 1].end : start;
        path.cubicTo(Mirrored(leftHalf[i].control2), Mirrored(leftHalf[i].control1),
                     Mirrored(from));
    }
    path.closeSubpath();
}

QPainterPath HeartPath() {
    QPainterPath path;
    AddSymmetricOutline(path, {0.5, 1.0},
                        {{{0.40, 0.84}, {0.0, 0.62}, {0.0, 0.29}},
                         {{0.0, 0.11}, {0.12, 0.0}, {0.265, 0.0}},
                         {{0.39, 0.0}, {0.47, 0.07}, {0.5, 0.19}}});
    return path;
}

QPainterPath DiamondPath() {
    // Slightly hollow sides make the diamond read as a card pip, not a square.
    QPainterPath path;
    path.moveTo(0.5, 0.0);
    // The straight side would pass through (0.725, 0.25); the control point (0.70, 0.30) lies
    // inside it and pulls the side inward. The side tips stop at 0.05 and 0.95, so the diamond is
    // narrower than its box.
    path.quadTo(0.70, 0.30, 0.95, 0.5);
    path.quadTo(0.70, 0.70, 0.5, 1.0);
    path.quadTo(0.30, 0.70, 0.05, 0.5);
    path.quadTo(0.30, 0.30, 0.5, 0.0);
    path.closeSubpath();
    return path;
}

QPainterPath SpadePath() {
    QPainterPath path;
    AddSymmetricOutline(path, {0.5, 0.0},
                        {{{0.38, 0.17}, {0.0, 0.36}, {0.0, 0.59}},
                         {{0.0, 0.73}, {0.11, 0.81}, {0.24, 0.81}},
                         {{0.34, 0.81}, {0.42, 0.77}, {0.465, 0.70}},
                         {{0.455, 0.84}, {0.40, 0.94}, {0.28, 1.0}}});
    return path;
}

QPainterPath ClubPath() {
    // Three leaves and a stem, all wound the same way so that they fill as one.
    constexpr double kLeaf = 0.235;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(QPointF(0.5, kLeaf), kLeaf, kLeaf);
    path.addEllipse(QPointF(kLeaf, 0.585), kLeaf, kLeaf);
    path.addEllipse(QPointF(1.0 - kLeaf, 0.585), kLeaf, kLeaf);
    path.addEllipse(QPointF(0.5, 0.5), 0.13, 0.13);
    AddSymmetricOutline(path, {0.47, 0.55}, {{{0.46, 0.80}, {0.40, 0.94}, {0.28, 1.0}}});
    return path;
}

}  // namespace

QPainterPath SuitPipPath(int suit) {
    switch (suit) {
        case kClubs:
            return ClubPath();
        case kSpades:
            return SpadePath();
        case kDiamonds:
            return DiamondPath();
        default:
            // Hearts have no case of their own: a number outside 0..2 ends here.
            return HeartPath();
    }
}

QPainterPath SuitPipPathIn(int suit, const QRectF& box, bool upsideDown) {
    QTransform transform;
    if (upsideDown) {
        // The later call acts on the points first: they are scaled, then moved. Negative scales
        // turn the outline back from the far corner into the box. For a box at (10, 20) of 30 by
        // 40, the point (0.5, 0) lands at (25, 60) here and at (25, 20) upright.
        transform.translate(box.right(), box.bottom());
        transform.scale(-box.width(), -box.height());
    } else {
        transform.translate(box.left(), box.top());
        transform.scale(box.width(), box.height());
    }
    return transform.map(SuitPipPath(suit));
}

bool IsRedSuit(int suit) {
    // Relies on the suit numbering, which puts both red suits after the black ones.
    return suit >= kDiamonds;
}

QColor SuitInk(int suit) {
    return IsRedSuit(suit) ? QColor(218, 0, 0) : QColor(12, 12, 12);
}

void DrawPip(QPainter& painter, int suit, const QRectF& box, bool upsideDown) {
    painter.fillPath(SuitPipPathIn(suit, box, upsideDown), SuitInk(suit));
}
