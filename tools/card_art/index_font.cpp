#include "index_font.h"

#include <QList>
#include <QPointF>
#include <QTransform>
#include <algorithm>
#include <stdexcept>

namespace {
// Outlines come at this size and are scaled afterwards, so the result does
// not depend on the font engine's handling of small sizes.
constexpr double kDesignPixelSize = 1000.0;
}  // namespace

IndexFont::IndexFont(const QString& fontFile)
    : font_(fontFile, kDesignPixelSize, QFont::PreferNoHinting) {
    if (!font_.isValid()) {
        throw std::runtime_error("cannot load the font file " + fontFile.toStdString());
    }
}

QRectF IndexFont::CapitalBounds() const {
    const QList<quint32> glyphs = font_.glyphIndexesForString(QStringLiteral("H"));
    return font_.pathForGlyph(glyphs.value(0)).boundingRect();
}

QPainterPath IndexFont::TextPath(const QString& text, double centreX, double top, double capHeight,
                                 double maxWidth) const {
    const QList<quint32> glyphs = font_.glyphIndexesForString(text);
    const QList<QPointF> advances = font_.advancesForGlyphIndexes(glyphs);
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    double penX = 0.0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        outline.addPath(font_.pathForGlyph(glyphs[i]).translated(penX, 0.0));
        penX += advances[i].x();
    }
    // Heights follow the capital H, so a tail (as on Q) hangs below the line;
    // widths follow the ink, not the advances, so the text centres exactly.
    const QRectF capital = CapitalBounds();
    const QRectF ink = outline.boundingRect();
    const double scale = capHeight / capital.height();
    const double widthScale = std::min(scale, maxWidth / ink.width());
    QTransform transform;
    transform.translate(centreX, top);
    transform.scale(widthScale, scale);
    transform.translate(-ink.center().x(), -capital.top());
    return transform.map(outline);
}
