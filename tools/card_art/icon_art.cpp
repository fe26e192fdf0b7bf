/*
 * Builds the icon as a list of shapes and turns that list into either pixels or SVG text.
 * IconShapes adds the cards from the back of the fan to the front, then scales and centres the
 * whole fan on the canvas. RenderIcon and IconSvg both call it and output the shapes in list
 * order, so a change to the shapes reaches both. The outlines arrive fully transformed, and
 * RenderIcon has only the output size left to apply.
 */
#include "icon_art.h"

#include <QColor>
#include <QPainter>
#include <QTransform>
#include <algorithm>

#include "suit_pips.h"

namespace {

const QColor kCardEdge(40, 40, 40);
// One pixel at 32 x 32.
constexpr double kEdgeWidth = 8.0;

// Every card of the fan turns about a point below the cards; the finished
// fan is then centred on the canvas.
const QPointF kPivot(128.0, 250.0);
// Relative to the pivot, not the canvas: the card's lower edge lies 82 above the pivot. Unrotated,
// the card covers x 78 to 178 and y 30 to 168.
const QRectF kCardRect(-50.0, -220.0, 100.0, 138.0);
constexpr double kCornerRadius = 12.0;
constexpr double kFanAngle = 18.0;
constexpr double kCanvasMargin = 6.0;

// QTransform applies the call made last to a point first, so a card is rotated about the origin
// and then moved to the pivot. Positive angles turn clockwise, as y points down.
QTransform FanTransform(double degrees) {
    QTransform transform;
    transform.translate(kPivot.x(), kPivot.y());
    transform.rotate(degrees);
    return transform;
}

QPainterPath CardOutline(const QRectF& rect) {
    QPainterPath path;
    path.addRoundedRect(rect, kCornerRadius, kCornerRadius);
    return path;
}

void AddBackCard(std::vector<IconShape>& shapes, double degrees) {
    const QTransform fan = FanTransform(degrees);
    shapes.push_back({fan.map(CardOutline(kCardRect)), QColor(30, 77, 168), kCardEdge, kEdgeWidth});
    QPainterPath rule;
    rule.addRoundedRect(kCardRect.adjusted(14.0, 14.0, -14.0, -14.0), 4.0, 4.0);
    shapes.push_back({fan.map(rule), QColor(92, 140, 225), QColor(235, 240, 255), 5.0});
}

// pipShift moves the pip left so that it shows beside the card in front.
void AddFaceCard(std::vector<IconShape>& shapes, double degrees, int suit, double pipShift) {
    const QTransform fan = FanTransform(degrees);
    shapes.push_back(
        {fan.map(CardOutline(kCardRect)), QColor(255, 255, 255), kCardEdge, kEdgeWidth});
    // On a card from x -50 to 50, a pipShift of 14 puts the pip at -44 to 16, while 0 centres it.
    const QRectF pip(kCardRect.center().x() - 30.0 - pipShift, kCardRect.center().y() - 36.0, 60.0,
                     64.0);
    // The invalid QColor() marks a shape without an edge, which both RenderIcon and IconSvg test
    // for.
    shapes.push_back({fan.map(SuitPipPathIn(suit, pip)), SuitInk(suit), QColor(), 0.0});
}

// QString::number writes a decimal point whatever the user's locale, as SVG requires.
QString Number(double value) {
    return QString::number(value, 'f', 2);
}

QString PathData(const QPainterPath& path) {
    QString data;
    QPointF subpathStart;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const QString point = Number(element.x) + QLatin1Char(' ') + Number(element.y);
        switch (element.type) {
            case QPainterPath::MoveToElement:
                // A new subpath first closes the one before it; the last one is closed on return.
                if (!data.isEmpty()) {
                    data += QStringLiteral("Z ");
                }
                data += QStringLiteral("M ") + point + QLatin1Char(' ');
                subpathStart = QPointF(element.x, element.y);
                break;
            case QPainterPath::LineToElement:
                data += QStringLiteral("L ") + point + QLatin1Char(' ');
                break;
            // Qt stores a cubic curve as this element, with the first control point, and two data
            // elements, with the second control point and the end. The letter C is therefore
            // written once and three points follow it.
            case QPainterPath::CurveToElement:
                data += QStringLiteral("C ") + point + QLatin1Char(' ');
                break;
            case QPainterPath::CurveToDataElement:
                data += point + QLatin1Char(' ');
                break;
        }
    }
    return data + QStringLiteral("Z");
}

// The premultiplied picture with straight alpha, as PNG and ICO files keep
// it, rounded to the nearest value. Qt's own conversion takes a different
// path on each processor (plain, SSE4.1, AVX2), and the paths round apart by
// one step in semi-transparent pixels; this one is the same everywhere.
QImage StraightAlpha(const QImage& premultiplied) {
    QImage straight(premultiplied.size(), QImage::Format_ARGB32);
    for (int y = 0; y < premultiplied.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(straight.scanLine(y));
        for (int x = 0; x < premultiplied.width(); ++x) {
            const int alpha = qAlpha(in[x]);
            // Divides the alpha out again, adding alpha / 2 to round: value 64 at alpha 128 gives
            // (16320 + 64) / 128 = 128. Alpha 0 yields 0 instead of a division by zero, and the
            // cap covers a channel larger than its alpha.
            const auto channel = [alpha](int value) {
                return alpha == 0 ? 0 : std::min(255, (value * 255 + alpha / 2) / alpha);
            };
            out[x] =
                qRgba(channel(qRed(in[x])), channel(qGreen(in[x])), channel(qBlue(in[x])), alpha);
        }
    }
    return straight;
}

}  // namespace

std::vector<IconShape> IconShapes() {
    std::vector<IconShape> shapes;
    // List order is painting order, so the card turned to the left lies at the back and the one
    // turned to the right in front.
    AddBackCard(shapes, -kFanAngle);
    AddFaceCard(shapes, 0.0, 1, 14.0);
    AddFaceCard(shapes, kFanAngle, 3, 0.0);
    QRectF bounds;
    for (const IconShape& shape : shapes) {
        bounds = bounds.united(shape.outline.boundingRect());
    }
    // boundingRect knows nothing of pens, so half of the widest stroke is added on each side.
    bounds.adjust(-kEdgeWidth / 2, -kEdgeWidth / 2, kEdgeWidth / 2, kEdgeWidth / 2);
    const double scale =
        (kIconCanvas - 2 * kCanvasMargin) / std::max(bounds.width(), bounds.height());
    QTransform fit;
    // Read from the last call up: the centre of the fan goes to the origin, is scaled there and
    // then moves to the canvas centre, 128, 128.
    fit.translate(kIconCanvas / 2, kIconCanvas / 2);
    fit.scale(scale, scale);
    fit.translate(-bounds.center().x(), -bounds.center().y());
    for (IconShape& shape : shapes) {
        shape.outline = fit.map(shape.outline);
        // Mapping an outline does not touch the pen width, which has to shrink or grow by the same
        // factor.
        shape.strokeWidth *= scale;
    }
    return shapes;
}

QImage RenderIcon(int size) {
    // Drawn premultiplied, the format Qt paints in: every shape blends into
    // the picture without a conversion to straight alpha and back between
    // shapes.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // kIconCanvas is a double, so a size of 32 gives 0.125; an integer division would give 0.
    painter.scale(size / kIconCanvas, size / kIconCanvas);
    for (const IconShape& shape : IconShapes()) {
        painter.setPen(shape.stroke.isValid() ? QPen(shape.stroke, shape.strokeWidth, Qt::SolidLine,
                                                     Qt::RoundCap, Qt::RoundJoin)
                                              : QPen(Qt::NoPen));
        painter.setBrush(shape.fill);
        painter.drawPath(shape.outline);
    }
    // Finishes the painting before StraightAlpha reads the pixels.
    painter.end();
    return StraightAlpha(image);
}

QString IconSvg() {
    QString svg = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
        "viewBox=\"0 0 256 256\">\n");
    for (const IconShape& shape : IconShapes()) {
        svg += QStringLiteral("  <path d=\"") + PathData(shape.outline) + QStringLiteral("\"");
        svg += QStringLiteral(" fill=\"") + shape.fill.name() + QStringLiteral("\"");
        // The rule is written out because SVG assumes nonzero, whereas a QPainterPath starts out
        // as odd-even.
        if (shape.outline.fillRule() == Qt::WindingFill) {
            svg += QStringLiteral(" fill-rule=\"nonzero\"");
        } else {
            svg += QStringLiteral(" fill-rule=\"evenodd\"");
        }
        if (shape.stroke.isValid()) {
            svg += QStringLiteral(" stroke=\"") + shape.stroke.name() +
                   QStringLiteral("\" stroke-width=\"") + Number(shape.strokeWidth) +
                   QStringLiteral("\" stroke-linejoin=\"round\" stroke-linecap=\"round\"");
        }
        svg += QStringLiteral("/>\n");
    }
    return svg + QStringLiteral("</svg>\n");
}
