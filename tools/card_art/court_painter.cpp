/*
 * Paints the two-ended court figures from vector shapes. PaintCourt picks the suit's colours,
 * paints the same half figure twice, the second time with the card turned by 180 degrees, and
 * closes with the frame. PaintKing, PaintQueen and PaintJack work in the coordinates of one half,
 * with its top left corner at 0, 0, and rely on the translation and clip set by PaintCourt. They
 * layer their shapes from back to front, so the order of the calls decides what hides what. Fill
 * and Stroke leave their pen and brush set on the painter, so nothing drawn after them may count
 * on earlier settings.
 */
#include "court_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "card_geometry.h"
#include "suit_pips.h"

namespace {

using namespace card_geometry;

// Ranks as PaintCourt receives them. The jack needs no constant, as it is what remains after these
// two.
constexpr int kKing = 1;
constexpr int kQueen = 2;

// One half of the panel's inside, in its own coordinates: 41 x 37 with the
// middle line of the panel along the bottom.
constexpr double kHalfLeft = kPanelLeft + 1.0;
// The frame takes one pixel on each side of the panel, so the width loses 2.0, while the height,
// which ends at the middle line, loses it at the top alone.
constexpr double kHalfTop = kPanelTop + 1.0;
constexpr double kHalfWidth = kPanelRight - kPanelLeft - 2.0;
constexpr double kHalfHeight = kCentreY - kHalfTop;

// The head's centre line and the top of the shoulders in half coordinates.
constexpr double kHeadX = 18.0;
// The neck in PaintFace ends here, while the torso starts 1.0 higher, at 22, so the two overlap
// and no gap shows between them.
constexpr double kShoulderY = 23.0;

// robe: the garment; trim: its bands and edging; accent: jewels and the jack's cap.
struct CourtPalette {
    QColor robe;
    QColor trim;
    QColor accent;
};

const QColor kOutline(24, 24, 24);
const QColor kSkin(248, 214, 178);
const QColor kCheek(236, 150, 140);
const QColor kGold(238, 186, 28);
const QColor kWhite(255, 255, 255);
const QColor kLips(196, 24, 40);
const QColor kSteel(196, 204, 214);
const QColor kLeaf(40, 130, 60);
constexpr double kLine = 0.7;

// Suit 3 and any other value take the default branch, so no suit is rejected here. Suits 2 and 3
// use one colour for both trim and accent.
CourtPalette PaletteFor(int suit) {
    switch (suit) {
        case 0:
            return {QColor(30, 120, 64), QColor(28, 28, 28), QColor(196, 24, 40)};
        case 1:
            return {QColor(34, 82, 176), QColor(28, 28, 28), QColor(196, 24, 40)};
        case 2:
            return {QColor(222, 56, 24), QColor(238, 186, 28), QColor(238, 186, 28)};
        default:
            return {QColor(200, 16, 46), QColor(34, 82, 176), QColor(34, 82, 176)};
    }
}

// Paints the inside and, if outline is above 0, a dark edge centred on the path, so half of the
// edge's width lies outside the shape. Zero has to select Qt::NoPen, since a QPen of width 0 still
// draws a cosmetic line one pixel wide.
void Fill(QPainter& painter, const QPainterPath& path, const QColor& colour,
          double outline = kLine) {
    painter.setPen(outline > 0 ? QPen(kOutline, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                               : QPen(Qt::NoPen));
    painter.setBrush(colour);
    painter.drawPath(path);
}

void Stroke(QPainter& painter, const QPainterPath& path, const QColor& colour, double width) {
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Matters for open paths: with a brush set, QPainter would also fill the area between the two
    // ends of a curve such as the mouth.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

QPainterPath Ellipse(const QPointF& centre, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    // Adds the edge from the last point back to the first; without it Fill would leave that side
    // of the outline undrawn.
    path.closeSubpath();
    return path;
}

QPainterPath Line(const QPointF& from, const QPointF& to) {
    QPainterPath path;
    path.moveTo(from);
    path.lineTo(to);
    return path;
}

// The torso: shoulders falling to the full width of the panel at the middle.
QPainterPath Torso() {
    QPainterPath path;
    // The sides run 1.0 past the half, to -1 and 42, and the bottom to 38, so the clip in
    // PaintCourt cuts the outline off there and the robe seems to continue under the frame.
    path.moveTo(-1.0, kHalfHeight + 1.0);
    path.lineTo(-1.0, 30.0);
    path.cubicTo(1.0, 25.0, 6.0, kShoulderY, 13.0, kShoulderY - 1.0);
    path.lineTo(23.0, kShoulderY - 1.0);
    path.cubicTo(30.0, kShoulderY, 35.0, 25.0, 37.0, 29.0);
    path.lineTo(kHalfWidth + 1.0, 31.0);
    path.lineTo(kHalfWidth + 1.0, kHalfHeight + 1.0);
    path.closeSubpath();
    return path;
}

// The features are placed relative to top: the head spans top - 0.3 to top + 13.3, so with the
// king's 7.0 the chin is at 20.3. The neck ends at the fixed kShoulderY and gets shorter as top
// grows. Call this after the torso and any collar or cape, which would otherwise cover the neck,
// and before beard, fringe or cap, which lie over the face.
void PaintFace(QPainter& painter, double top, bool rouge) {
    Fill(painter,
         Polygon({{kHeadX - 2.2, top + 10.0},
                  {kHeadX + 2.2, top + 10.0},
                  {kHeadX + 2.4, kShoulderY},
                  {kHeadX - 2.4, kShoulderY}}),
         kSkin);
    // Painted after the neck to hide its upper edge, which lies inside the head at top + 10.0.
    Fill(painter, Ellipse(QPointF(kHeadX, top + 6.5), 5.6, 6.8), kSkin);
    painter.setPen(Qt::NoPen);
    if (rouge) {
        painter.setBrush(kCheek);
        painter.drawEllipse(QPointF(kHeadX - 3.3, top + 8.2), 1.1, 0.8);
        painter.drawEllipse(QPointF(kHeadX + 3.3, top + 8.2), 1.1, 0.8);
    }
    painter.setBrush(kOutline);
    painter.drawEllipse(QPointF(kHeadX - 2.2, top + 5.4), 0.75, 0.9);
    painter.drawEllipse(QPointF(kHeadX + 2.2, top + 5.4), 0.75, 0.9);
    Stroke(painter, Line({kHeadX - 3.4, top + 3.6}, {kHeadX - 1.2, top + 3.4}), kOutline, 0.6);
    Stroke(painter, Line({kHeadX + 1.2, top + 3.4}, {kHeadX + 3.4, top + 3.6}), kOutline, 0.6);
    QPainterPath nose;
    nose.moveTo(kHeadX + 0.2, top + 5.6);
    nose.lineTo(kHeadX - 0.6, top + 8.4);
    nose.lineTo(kHeadX + 0.6, top + 8.6);
    Stroke(painter, nose, kOutline, 0.55);
    QPainterPath mouth;
    mouth.moveTo(kHeadX - 1.6, top + 10.2);
    // A quadratic curve goes half way to its control point: the mouth ends at top + 10.2 and dips
    // to top + 10.6 in the middle.
    mouth.quadTo(kHeadX, top + 11.0, kHeadX + 1.6, top + 10.2);
    Stroke(painter, mouth, kLips, 0.9);
}

// A row of the small black tails that mark ermine.
void PaintErmineTails(QPainter& painter, std::initializer_list<QPointF> tails) {
    // No pen here: each tail is just 1.4 wide, and an outline of kLine would swell it by half.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kOutline);
    for (const QPointF& tail : tails) {
        painter.drawPath(Polygon({{tail.x(), tail.y() - 1.2},
                                  {tail.x() + 0.7, tail.y() + 0.8},
                                  {tail.x() - 0.7, tail.y() + 0.8}}));
    }
}

void PaintKing(QPainter& painter, const CourtPalette& palette, int suit) {
    // Puts the middle tip of the crown, at top - 6.6, at y 0.4, just below the clip edge at 0. A
    // value smaller by half a pixel would cut the tip off.
    const double top = 7.0;
    // Hair falling behind the head to the shoulders.
    Fill(painter, Ellipse(QPointF(kHeadX, top + 8.0), 7.2, 9.0), QColor(120, 120, 128));
    // The torso begins at y 22 and so hides the lower end of the hair, which reaches down to 24.
    Fill(painter, Torso(), palette.robe);
    // Robe: a broad front panel in the trim colour with gold edging.
    Fill(painter,
         Polygon({{kHeadX - 5.0, kShoulderY},
                  {kHeadX + 5.0, kShoulderY},
                  {kHeadX + 7.5, kHalfHeight + 1.0},
                  {kHeadX - 7.5, kHalfHeight + 1.0}}),
         palette.trim);
    Stroke(painter, Line({kHeadX - 5.4, kShoulderY + 1.0}, {kHeadX - 7.9, kHalfHeight}), kGold,
           1.2);
    Stroke(painter, Line({kHeadX + 5.4, kShoulderY + 1.0}, {kHeadX + 7.9, kHalfHeight}), kGold,
           1.2);
    // Ermine cape over the shoulders.
    QPainterPath cape;
    // The upper edge runs from left to right, the lower edge back again. The cape has to follow
    // the front panel, whose straight top at kShoulderY it covers.
    cape.moveTo(-1.0, 30.5);
    cape.cubicTo(2.0, 25.0, 7.0, 22.5, kHeadX, 22.0);
    cape.cubicTo(29.0, 22.5, 34.0, 25.0, 37.5, 30.5);
    cape.cubicTo(33.0, 28.5, 28.0, 27.0, kHeadX, 27.5);
    cape.cubicTo(8.0, 27.0, 3.0, 28.5, -1.0, 33.0);
    cape.closeSubpath();
    Fill(painter, cape, kWhite);
    PaintErmineTails(painter, {{4.0, 27.6}, {9.5, 25.4}, {26.5, 25.4}, {32.0, 27.6}});
    // Full white beard.
    PaintFace(painter, top, false);
    QPainterPath beard;
    // The upper edge of the beard sags to top + 11.6 in the middle, below the lowest point of the
    // mouth at top + 10.6, so the lips stay visible. The beard needs PaintFace before it, as it
    // covers the chin.
    beard.moveTo(kHeadX - 5.6, top + 6.0);
    beard.cubicTo(kHeadX - 5.8, top + 12.0, kHeadX - 3.0, top + 17.0, kHeadX, top + 18.5);
    beard.cubicTo(kHeadX + 3.0, top + 17.0, kHeadX + 5.8, top + 12.0, kHeadX + 5.6, top + 6.0);
    beard.cubicTo(kHeadX + 4.6, top + 9.5, kHeadX + 2.5, top + 11.6, kHeadX, top + 11.6);
    beard.cubicTo(kHeadX - 2.5, top + 11.6, kHeadX - 4.6, top + 9.5, kHeadX - 5.6, top + 6.0);
    beard.closeSubpath();
    Fill(painter, beard, QColor(236, 236, 240));
    QPainterPath moustache;
    moustache.moveTo(kHeadX - 3.6, top + 10.2);
    moustache.quadTo(kHeadX, top + 7.6, kHeadX + 3.6, top + 10.2);
    moustache.quadTo(kHeadX, top + 9.0, kHeadX - 3.6, top + 10.2);
    Fill(painter, moustache, QColor(236, 236, 240), 0.5);
    // Crown: five points on a jewelled band.
    QPainterPath crown;
    crown.moveTo(kHeadX - 6.0, top + 1.2);
    crown.lineTo(kHeadX - 6.6, top - 6.0);
    crown.lineTo(kHeadX - 3.4, top - 2.6);
    crown.lineTo(kHeadX, top - 6.6);
    crown.lineTo(kHeadX + 3.4, top - 2.6);
    crown.lineTo(kHeadX + 6.6, top - 6.0);
    crown.lineTo(kHeadX + 6.0, top + 1.2);
    crown.closeSubpath();
    Fill(painter, crown, kGold);
    Stroke(painter, Line({kHeadX - 6.1, top - 0.6}, {kHeadX + 6.1, top - 0.6}), kOutline, 0.5);
    painter.setPen(QPen(kOutline, 0.4));
    painter.setBrush(palette.accent);
    painter.drawEllipse(QPointF(kHeadX, top - 2.2), 1.2, 1.2);
    painter.setBrush(kWhite);
    // The middle tip of the crown stands 0.6 higher than the outer two, hence the test on x.
    // Comparing with == is exact because x comes straight from these literals.
    for (const double x : {-6.6, 0.0, 6.6}) {
        painter.drawEllipse(QPointF(kHeadX + x, top - (x == 0.0 ? 6.6 : 6.0)), 0.9, 0.9);
    }
    // Sceptre held upright in the right hand, topped by the suit's pip.
    Fill(painter,
         Polygon({{32.6, 9.0}, {34.0, 9.0}, {34.0, kHalfHeight + 1.0}, {32.6, kHalfHeight + 1.0}}),
         kGold, 0.5);
    Fill(painter, Ellipse(QPointF(33.3, 7.6), 2.4, 2.4), kGold, 0.5);
    // The box is centred on the shaft, 30.8 + 2.5 = 33.3, and overlaps the knob below it, so the
    // pip comes after the knob.
    DrawPip(painter, suit, QRectF(30.8, 0.8, 5.0, 5.6));
    // The hand comes last so that it closes over the shaft; the queen's and the jack's hands
    // follow the same rule.
    Fill(painter, Ellipse(QPointF(33.3, 30.0), 2.4, 2.0), kSkin);
}

void PaintQueen(QPainter& painter, const CourtPalette& palette) {
    // The tip of the tiara, at top - 7.0, lands at y 0.5, so there is hardly any room to raise the
    // head before the clip cuts it.
    const double top = 7.5;
    const QColor hair(226, 160, 40);
    // Long hair framing the face down to the shoulders.
    QPainterPath tresses;
    tresses.moveTo(kHeadX, top - 2.2);
    tresses.cubicTo(kHeadX - 6.5, top - 2.2, kHeadX - 8.0, top + 3.0, kHeadX - 7.8, top + 8.0);
    tresses.cubicTo(kHeadX - 7.6, top + 12.0, kHeadX - 10.5, top + 14.0, kHeadX - 9.5, top + 18.0);
    tresses.lineTo(kHeadX + 9.5, top + 18.0);
    tresses.cubicTo(kHeadX + 10.5, top + 14.0, kHeadX + 7.6, top + 12.0, kHeadX + 7.8, top + 8.0);
    tresses.cubicTo(kHeadX + 8.0, top + 3.0, kHeadX + 6.5, top - 2.2, kHeadX, top - 2.2);
    tresses.closeSubpath();
    Fill(painter, tresses, hair);
    Fill(painter, Torso(), palette.robe);
    // A rounded neckline edged in the trim colour; the bodice laced in gold.
    QPainterPath neckline;
    neckline.moveTo(kHeadX - 6.5, kShoulderY - 1.0);
    neckline.cubicTo(kHeadX - 6.0, 27.5, kHeadX - 3.0, 29.0, kHeadX, 29.0);
    neckline.cubicTo(kHeadX + 3.0, 29.0, kHeadX + 6.0, 27.5, kHeadX + 6.5, kShoulderY - 1.0);
    neckline.closeSubpath();
    // Fill outlines in kOutline alone, so the neckline sets its own pen to get an edge in the trim
    // colour.
    painter.setPen(QPen(palette.trim, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(kSkin);
    painter.drawPath(neckline);
    // Gives crosses at 31.0, 33.5 and 36.0. The belt that PaintCourt adds from 36 to 37 covers
    // most of the third.
    for (double y = 31.0; y < kHalfHeight; y += 2.5) {
        Stroke(painter, Line({kHeadX - 2.0, y}, {kHeadX + 2.0, y + 1.2}), kGold, 0.8);
        Stroke(painter, Line({kHeadX + 2.0, y}, {kHeadX - 2.0, y + 1.2}), kGold, 0.8);
    }
    // Locks falling over the shoulders in front of the dress.
    for (const double side : {-1.0, 1.0}) {
        QPainterPath lock;
        // side mirrors the lock about kHeadX: its lower tip lies at x 10 for -1 and at x 26 for 1.
        // The locks are separate from the tresses because the torso has already covered those
        // below the shoulders.
        lock.moveTo(kHeadX + side * 5.8, top + 9.0);
        lock.cubicTo(kHeadX + side * 7.0, top + 14.0, kHeadX + side * 6.0, top + 17.0,
                     kHeadX + side * 8.0, 28.5);
        lock.cubicTo(kHeadX + side * 10.5, 26.0, kHeadX + side * 9.5, top + 14.0,
                     kHeadX + side * 7.8, top + 8.0);
        lock.closeSubpath();
        Fill(painter, lock, hair);
    }
    PaintFace(painter, top, true);
    // Pearl necklace.
    painter.setPen(QPen(kOutline, 0.3));
    painter.setBrush(kWhite);
    for (int i = -2; i <= 2; ++i) {
        painter.drawEllipse(QPointF(kHeadX + i * 1.6, 25.0 + (i * i) * 0.25), 0.75, 0.75);
    }
    // Fringe and a tiara with a raised centre.
    QPainterPath fringe;
    // Follows the face because it covers the forehead. Its lower edge rises to top + 1.9 in the
    // middle and so clears the brows at about top + 3.5.
    fringe.moveTo(kHeadX - 5.8, top + 4.0);
    fringe.cubicTo(kHeadX - 5.8, top - 1.5, kHeadX + 5.8, top - 1.5, kHeadX + 5.8, top + 4.0);
    fringe.cubicTo(kHeadX + 3.0, top + 1.2, kHeadX - 3.0, top + 1.2, kHeadX - 5.8, top + 4.0);
    fringe.closeSubpath();
    Fill(painter, fringe, hair);
    QPainterPath tiara;
    tiara.moveTo(kHeadX - 5.0, top + 0.2);
    tiara.lineTo(kHeadX - 4.6, top - 3.0);
    tiara.quadTo(kHeadX - 2.0, top - 3.0, kHeadX - 1.2, top - 4.6);
    tiara.lineTo(kHeadX, top - 7.0);
    tiara.lineTo(kHeadX + 1.2, top - 4.6);
    tiara.quadTo(kHeadX + 2.0, top - 3.0, kHeadX + 4.6, top - 3.0);
    tiara.lineTo(kHeadX + 5.0, top + 0.2);
    tiara.quadTo(kHeadX, top - 1.4, kHeadX - 5.0, top + 0.2);
    tiara.closeSubpath();
    Fill(painter, tiara, kGold);
    painter.setPen(QPen(kOutline, 0.4));
    painter.setBrush(palette.accent);
    painter.drawEllipse(QPointF(kHeadX, top - 2.6), 1.0, 1.0);
    // A rose held before the shoulder.
    Stroke(painter, Line({31.5, 30.0}, {30.0, 14.0}), kLeaf, 1.0);
    Fill(painter, Ellipse(QPointF(32.2, 20.0), 2.0, 1.1), kLeaf, 0.4);
    Fill(painter, Ellipse(QPointF(30.0, 12.0), 3.2, 3.0), kLips);
    Stroke(painter, Ellipse(QPointF(30.0, 12.0), 1.4, 1.3), QColor(120, 0, 20), 0.6);
    Fill(painter, Ellipse(QPointF(31.5, 30.5), 2.4, 2.0), kSkin);
}

void PaintJack(QPainter& painter, const CourtPalette& palette) {
    const double top = 8.0;
    const QColor hair(122, 70, 30);
    // Hair cut straight at the jaw.
    QPainterPath bob;
    // The hair ends at top + 12.0, which is y 20, while the chin painted over it later reaches
    // 21.3.
    bob.addRoundedRect(QRectF(kHeadX - 7.2, top - 1.5, 14.4, 13.5), 5.0, 5.0);
    Fill(painter, bob, hair);
    Fill(painter, Torso(), palette.robe);
    // Tunic in upright stripes.
    painter.save();
    painter.setClipPath(Torso());
    // Eight stripes of width 2.0 start at x = 1, 6 and so on up to 36; the next, 41, equals the
    // width of the half and ends the loop.
    for (double x = 1.0; x < kHalfWidth; x += 5.0) {
        painter.fillRect(QRectF(x, 20.0, 2.0, 20.0), palette.trim);
    }
    // Drops the clip to the torso, which would otherwise cut the collar, head and halberd to its
    // shape.
    painter.restore();
    // The stripes have covered the inner half of the torso's outline, so it is drawn again.
    Stroke(painter, Torso(), kOutline, kLine);
    // A pleated white collar.
    QPainterPath collar;
    collar.moveTo(kHeadX - 7.5, kShoulderY - 0.5);
    // Five scallops of 3.0 span 15.0, centred on kHeadX. Each hangs from y 22.5 to 24.55, half way
    // to its control point, and closeSubpath adds the straight upper edge.
    for (int i = 0; i < 5; ++i) {
        const double x = kHeadX - 7.5 + i * 3.0;
        collar.quadTo(x + 1.5, kShoulderY + 3.6, x + 3.0, kShoulderY - 0.5);
    }
    collar.closeSubpath();
    Fill(painter, collar, kWhite, 0.5);
    PaintFace(painter, top, false);
    // A flat cap with a long feather sweeping back.
    QPainterPath feather;
    // The feather is painted before the cap, which then hides its root at kHeadX + 4.0.
    feather.moveTo(kHeadX + 4.0, top - 2.6);
    feather.cubicTo(kHeadX + 10.0, top - 9.0, kHeadX + 16.0, top - 7.0, kHeadX + 19.0, top - 1.0);
    feather.cubicTo(kHeadX + 15.0, top - 4.0, kHeadX + 10.0, top - 4.5, kHeadX + 4.0, top - 0.8);
    feather.closeSubpath();
    Fill(painter, feather, kWhite, 0.5);
    Stroke(painter, Line({kHeadX + 5.0, top - 2.0}, {kHeadX + 18.0, top - 1.5}), kOutline, 0.35);
    QPainterPath cap;
    cap.moveTo(kHeadX - 8.0, top - 0.2);
    cap.cubicTo(kHeadX - 8.0, top - 6.5, kHeadX + 7.0, top - 7.5, kHeadX + 8.5, top - 1.5);
    cap.cubicTo(kHeadX + 4.0, top + 0.8, kHeadX - 4.0, top + 1.0, kHeadX - 8.0, top - 0.2);
    cap.closeSubpath();
    Fill(painter, cap, palette.accent);
    Stroke(painter, Line({kHeadX - 7.6, top - 1.2}, {kHeadX + 8.0, top - 2.2}), kGold, 0.9);
    // A halberd: steel blade and spike on a wooden shaft.
    Fill(painter,
         Polygon({{32.0, 6.0}, {33.3, 6.0}, {33.3, kHalfHeight + 1.0}, {32.0, kHalfHeight + 1.0}}),
         QColor(150, 96, 48), 0.5);
    Fill(painter, Polygon({{32.65, 0.5}, {34.0, 6.5}, {31.3, 6.5}}), kSteel, 0.5);
    QPainterPath blade;
    blade.moveTo(33.3, 7.0);
    blade.cubicTo(37.5, 6.0, 39.5, 9.0, 39.0, 13.5);
    blade.cubicTo(37.0, 12.0, 35.0, 12.5, 33.3, 13.0);
    blade.closeSubpath();
    Fill(painter, blade, kSteel, 0.5);
    // The hook ends on the left edge of the shaft, x 32.0, as the blade starts on the right one, x
    // 33.3; moving the shaft means moving both.
    Fill(painter, Polygon({{32.0, 8.0}, {29.6, 9.6}, {32.0, 11.0}}), kSteel, 0.5);
    Fill(painter, Ellipse(QPointF(32.65, 30.0), 2.4, 2.0), kSkin);
}

}  // namespace

// The outer save and restore keep the antialiasing hint from reaching the caller, and the inner
// pair gives each turn a fresh transform and clip. Any rank other than 1 and 2 paints a jack, so
// the caller has to keep number cards and aces away.
void PaintCourt(QPainter& painter, int suit, int rank) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const CourtPalette palette = PaletteFor(suit);
    for (int turn = 0; turn < 2; ++turn) {
        painter.save();
        if (turn == 1) {
            // Together the two calls send x, y to kCardWidth - x, kCardHeight - y: on a card of 71
            // x 96 the point 20, 15 lands on 51, 81. The second half therefore fits the panel just
            // as long as the panel is centred on the card.
            painter.translate(kCardWidth, kCardHeight);
            painter.rotate(180.0);
        }
        // Set before the translation, so the rectangle is in card coordinates. It trims the shapes
        // that run past the half, such as the foot of the sceptre.
        painter.setClipRect(QRectF(kHalfLeft, kHalfTop, kHalfWidth, kHalfHeight));
        painter.translate(kHalfLeft, kHalfTop);
        if (rank == kKing) {
            PaintKing(painter, palette, suit);
        } else if (rank == kQueen) {
            PaintQueen(painter, palette);
        } else {
            PaintJack(painter, palette);
        }
        // Comes after the figure, so that hair or robe cannot cover it.
        DrawPip(painter, suit, QRectF(2.0, 2.0, 7.0, 8.0));
        // A gold belt where the two halves meet.
        painter.fillRect(QRectF(0.0, kHalfHeight - 1.0, kHalfWidth, 1.0), kGold);
        painter.restore();
    }
    // The panel's frame, on whole pixels.
    const QRectF panel(kPanelLeft, kPanelTop, kPanelRight - kPanelLeft, kPanelBottom - kPanelTop);
    // QRectF's bottom() and right() are exactly top + height and left + width, without the offset
    // of one that QRect has, so subtracting 1.0 puts these strips just inside the panel.
    painter.fillRect(QRectF(panel.left(), panel.top(), panel.width(), 1.0), Qt::black);
    painter.fillRect(QRectF(panel.left(), panel.bottom() - 1.0, panel.width(), 1.0), Qt::black);
    painter.fillRect(QRectF(panel.left(), panel.top(), 1.0, panel.height()), Qt::black);
    painter.fillRect(QRectF(panel.right() - 1.0, panel.top(), 1.0, panel.height()), Qt::black);
    painter.restore();
}
