/*
 * Paints the card backs in logical pixels, leaving the outermost ring of pixels, where the frame
 * goes, untouched. PaintBack picks a painter by number. Six designs pass their colours and a
 * drawing lambda to PaintRuledBack, which lays down the nested rectangles and runs the lambda
 * clipped to the field; the star field fills and clips the whole inside itself. The patterns
 * deliberately start and end beyond the visible area and rely on that clip for clean edges. Pens,
 * brushes and clips are set between save and restore, so the caller's painter state survives.
 */
#include "back_painter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QtMath>
#include <cmath>
#include <cstdint>
#include <optional>

#include "card_geometry.h"

namespace {

using namespace card_geometry;

// Everything inside the one-pixel frame.
const QRectF kInside(1.0, 1.0, kCardWidth - 2.0, kCardHeight - 2.0);

// The usual back: a band inside the frame, a thin light rule three pixels
// in, and inside the rule a field filled with `ground` (unless the pattern
// covers it all) on which `pattern` draws, clipped to the field.
template <typename Pattern>
void PaintRuledBack(QPainter& painter, const QColor& band, const QColor& rule,
                    std::optional<QColor> ground, Pattern pattern) {
    // Each fill covers the middle of the one before, so the order matters: from the left edge the
    // band shows from 1 to 4, the rule from 4 to 5, and the field starts at 5.
    painter.fillRect(kInside, band);
    painter.fillRect(kInside.adjusted(3.0, 3.0, -3.0, -3.0), rule);
    const QRectF field = kInside.adjusted(4.0, 4.0, -4.0, -4.0);
    // Without a ground the field still has the rule's colour, so the pattern must then cover all
    // of it.
    if (ground) painter.fillRect(field, *ground);
    painter.save();
    painter.setClipRect(field);
    pattern(field);
    painter.restore();
}

void PaintLattice(QPainter& painter) {
    const QColor ground(24, 62, 150);
    PaintRuledBack(painter, ground, QColor(235, 240, 255), ground, [&](const QRectF&) {
        painter.setPen(QPen(QColor(150, 185, 245), 1.0));
        constexpr double kPitch = 8.0;
        // A line moves sideways by the card's height on its way down, so the offsets start one
        // height left of the card and run one height past its right edge; otherwise corners would
        // stay bare.
        for (double offset = -kCardHeight; offset < kCardWidth + kCardHeight; offset += kPitch) {
            painter.drawLine(QPointF(offset, 0.0), QPointF(offset + kCardHeight, kCardHeight));
            painter.drawLine(QPointF(offset, 0.0), QPointF(offset - kCardHeight, kCardHeight));
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255));
        // The dots are laid out from the card's centre: ten rows of 4 pixels up, five columns of 8
        // to the left, so row 0 has a dot exactly at the centre.
        for (double y = kCentreY - 10 * kPitch / 2; y < kCardHeight; y += kPitch / 2) {
            // Rounding recovers the whole row number from the floating quotient: 36 pixels above
            // the centre gives row -9. An odd negative row leaves -1, not 1, which is why the
            // parity test compares with 0.
            const int row = qRound((y - kCentreY) / (kPitch / 2));
            const double shift = (row % 2 == 0) ? 0.0 : kPitch / 2;
            for (double x = kCentreX - 5 * kPitch + shift; x < kCardWidth; x += kPitch) {
                painter.drawEllipse(QPointF(x, y), 1.1, 1.1);
            }
        }
    });
}

void PaintChecks(QPainter& painter) {
    const QColor dark(176, 18, 30);
    const QColor light(250, 236, 236);
    // The cells cover the whole field.
    PaintRuledBack(painter, dark, light, std::nullopt, [&](const QRectF&) {
        constexpr int kCell = 3;
        for (int y = 0; y < kCardHeight; y += kCell) {
            for (int x = 0; x < kCardWidth; x += kCell) {
                const int column = x / kCell;
                const int row = y / kCell;
                // Gingham: full colour where stripes cross, half where one passes.
                QColor colour = light;
                // For example, x = 6, y = 6 is column 2, row 2 and dark; x = 6, y = 3 is column 2,
                // row 1 and half; x = 3, y = 3 is light.
                if (column % 2 == 0 && row % 2 == 0) {
                    colour = dark;
                } else if (column % 2 == 0 || row % 2 == 0) {
                    colour = QColor(224, 120, 124);
                }
                painter.fillRect(QRect(x + 1, y + 1, kCell, kCell), colour);
            }
        }
    });
}

void PaintWaves(QPainter& painter) {
    const QColor ground(8, 84, 96);
    PaintRuledBack(painter, ground, QColor(220, 245, 245), ground, [&](const QRectF& field) {
        constexpr double kRowPitch = 6.0;
        constexpr double kWavelength = 14.0;
        int row = 0;
        // Goes on past the bottom because the crests of a row below the field still reach up into
        // it.
        for (double y = field.top() + 2.0; y < field.bottom() + kRowPitch; y += kRowPitch, ++row) {
            QPainterPath wave;
            // Odd rows shift by half a wavelength, 7 pixels. Starting a full wavelength left of
            // the field keeps the shifted rows from leaving a gap there.
            const double phase = (row % 2) * kWavelength / 2;
            wave.moveTo(field.left() - kWavelength + phase, y);
            for (double x = field.left() - kWavelength + phase; x < field.right() + kWavelength;
                 x += kWavelength) {
                // One crest, then one trough. Both control points sit at the quarter, so each half
                // is symmetrical and swings 0.75 * 3 = 2.25 pixels from y, ending on y where the
                // next one begins.
                wave.cubicTo(x + kWavelength * 0.25, y - 3.0, x + kWavelength * 0.25, y - 3.0,
                             x + kWavelength * 0.5, y);
                wave.cubicTo(x + kWavelength * 0.75, y + 3.0, x + kWavelength * 0.75, y + 3.0,
                             x + kWavelength, y);
            }
            painter.setPen(QPen(row % 3 == 0 ? QColor(240, 250, 250) : QColor(72, 176, 190), 1.2));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(wave);
        }
    });
}

void PaintRosetteAt(QPainter& painter, const QPointF& centre, double radius, const QColor& petal,
                    const QColor& heart) {
    painter.save();
    painter.translate(centre);
    painter.setPen(QPen(QColor(90, 10, 20), radius / 14));
    painter.setBrush(petal);
    for (int i = 0; i < 8; ++i) {
        // A petal above the origin, turned by 45 degrees for each of the eight. At radius 22 it
        // runs from 22 to 2.2 pixels from the centre; the heart, 6.16 in radius, is drawn last to
        // cover the inner ends.
        painter.drawEllipse(QRectF(-radius * 0.22, -radius, radius * 0.44, radius * 0.9));
        painter.rotate(45.0);
    }
    painter.setBrush(heart);
    painter.drawEllipse(QPointF(0.0, 0.0), radius * 0.28, radius * 0.28);
    painter.restore();
}

void PaintRosette(QPainter& painter) {
    const QColor ground(122, 16, 32);
    const QColor gold(236, 190, 60);
    PaintRuledBack(painter, ground, gold, ground, [&](const QRectF& field) {
        painter.setPen(QPen(QColor(160, 40, 52), 1.0));
        painter.setBrush(Qt::NoBrush);
        for (double r = 6.0; r < 60.0; r += 6.0) {
            painter.drawEllipse(QPointF(kCentreX, kCentreY), r, r);
        }
        PaintRosetteAt(painter, QPointF(kCentreX, kCentreY), 22.0, gold, QColor(122, 16, 32));
        // Centred on the field's corners, so the clip leaves a quarter of each rosette.
        for (const QPointF& corner :
             {field.topLeft(), field.topRight(), field.bottomLeft(), field.bottomRight()}) {
            PaintRosetteAt(painter, corner, 13.0, gold, QColor(122, 16, 32));
        }
    });
}

// A band `width` wide from (x, 0) at the top down to the right, one pixel
// across for each pixel down.
QPainterPath SlantedBand(double x, double width) {
    QPainterPath band;
    band.moveTo(x, 0.0);
    band.lineTo(x + width, 0.0);
    band.lineTo(x + width + kCardHeight, kCardHeight);
    band.lineTo(x + kCardHeight, kCardHeight);
    band.closeSubpath();
    return band;
}

void PaintStripes(QPainter& painter) {
    const QColor dark(22, 104, 52);
    const QColor light(206, 236, 200);
    PaintRuledBack(painter, dark, light, dark, [&](const QRectF&) {
        painter.setPen(Qt::NoPen);
        constexpr double kPitch = 8.0;
        for (double x = -kCardHeight; x < kCardWidth + kCardHeight; x += kPitch) {
            // Within each pitch of 8: light from 0 to 3, ground to 5, gold to 6, ground to 8.
            painter.fillPath(SlantedBand(x, 3.0), light);
            painter.fillPath(SlantedBand(x + 5.0, 1.0), QColor(236, 190, 60));
        }
    });
}

void PaintHarlequin(QPainter& painter) {
    const QColor plum(92, 36, 120);
    const QColor lilac(170, 120, 200);
    const QColor gold(236, 190, 60);
    PaintRuledBack(painter, plum, gold, plum, [&](const QRectF&) {
        // A chequerboard turned an eighth of a turn and stretched makes the
        // diamonds; its squares of side sqrt(2) become diamonds 2 * halfWidth wide.
        constexpr double kHalfWidth = 7.0;
        constexpr double kHalfHeight = 9.5;
        // The lattice covers points where |dx| / 7 + |dy| / 9.5 from the centre is at most 24; a
        // card reaching further needs a larger reach.
        constexpr int kReach = 12;
        QTransform lattice;
        // The calls act on a point in reverse: rotate, scale, then move to the centre. Scaling
        // before the rotation would give tilted rectangles instead of upright diamonds.
        lattice.translate(kCentreX, kCentreY);
        lattice.scale(kHalfWidth, kHalfHeight);
        lattice.rotate(45.0);
        const double side = std::sqrt(2.0);
        for (int i = -kReach; i < kReach; ++i) {
            for (int j = -kReach; j < kReach; ++j) {
                if ((i + j) % 2 != 0) {
                    continue;
                }
                QPainterPath square;
                square.addRect(QRectF(i * side, j * side, side, side));
                painter.fillPath(lattice.map(square), lilac);
            }
        }
        painter.setPen(QPen(gold, 0.7));
        for (int k = -kReach; k <= kReach; ++k) {
            const double along = kReach * side;
            // Only the end points are mapped, not the painter, so the pen keeps an even width of
            // 0.7 despite the unequal scaling.
            painter.drawLine(lattice.map(QPointF(k * side, -along)),
                             lattice.map(QPointF(k * side, along)));
            painter.drawLine(lattice.map(QPointF(-along, k * side)),
                             lattice.map(QPointF(along, k * side)));
        }
    });
}

// A fixed sequence of positions, so every run draws the same sky.
class StarSequence {
public:
    double Next() {
        // The unsigned arithmetic wraps at 32 bits by design. The upper 24 bits give a value from
        // 0 up to but not including 1; the low bits of such a generator repeat quickly and are
        // dropped.
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24);
    }

private:
    std::uint32_t state_ = 20240611u;
};

void PaintStar(QPainter& painter, const QPointF& centre, double radius, const QColor& colour) {
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, starting straight up because y grows downwards; even ones
        // are tips, odd ones the notches between.
        const double angle = M_PI / 5 * i - M_PI / 2;
        const double r = (i % 2 == 0) ? radius : radius * 0.42;
        const QPointF point(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
        if (i == 0) {
            star.moveTo(point);
        } else {
            star.lineTo(point);
        }
    }
    star.closeSubpath();
    painter.fillPath(star, colour);
}

void PaintStarField(QPainter& painter) {
    QLinearGradient sky(0.0, 0.0, 0.0, kCardHeight);
    sky.setColorAt(0.0, QColor(6, 10, 40));
    sky.setColorAt(1.0, QColor(28, 34, 96));
    painter.fillRect(kInside, sky);
    painter.save();
    painter.setClipRect(kInside);
    StarSequence sequence;
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        const QPointF at(kInside.left() + sequence.Next() * kInside.width(),
                         kInside.top() + sequence.Next() * kInside.height());
        // One number sets both opacity and size, so larger stars are brighter: 0.5 gives alpha 182
        // and radius 0.575. As it stays below 1, alpha ends at 254.
        const double size = sequence.Next();
        painter.setBrush(QColor(230, 230, 255, 110 + static_cast<int>(size * 145)));
        painter.drawEllipse(at, 0.35 + size * 0.45, 0.35 + size * 0.45);
    }
    const QColor starGold(255, 226, 120);
    PaintStar(painter, QPointF(18.0, 70.0), 5.0, starGold);
    PaintStar(painter, QPointF(50.0, 52.0), 3.5, starGold);
    PaintStar(painter, QPointF(26.0, 38.0), 2.8, starGold);
    PaintStar(painter, QPointF(56.0, 82.0), 3.0, starGold);
    // A crescent moon: a bright disc with a sky-coloured disc over it.
    QPainterPath moon;
    moon.addEllipse(QPointF(46.0, 22.0), 11.0, 11.0);
    QPainterPath bite;
    bite.addEllipse(QPointF(51.0, 18.0), 10.0, 10.0);
    // The bite is cut out of the path rather than painted, so the gradient and any small stars
    // there show through.
    painter.fillPath(moon.subtracted(bite), QColor(255, 240, 190));
    painter.restore();
}

}  // namespace

void PaintBack(QPainter& painter, int back) {
    switch (back) {
        case 1:
            PaintLattice(painter);
            break;
        case 2:
            PaintChecks(painter);
            break;
        case 3:
            PaintWaves(painter);
            break;
        case 4:
            PaintRosette(painter);
            break;
        case 5:
            PaintStripes(painter);
            break;
        case 6:
            PaintHarlequin(painter);
            break;
        // Back 7, and also any number outside 1 to 6. A new design needs its own case above.
        default:
            PaintStarField(painter);
            break;
    }
}
