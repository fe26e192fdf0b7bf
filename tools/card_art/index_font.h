#pragma once

#include <QPainterPath>
#include <QRawFont>
#include <QRectF>
#include <QString>

// Glyph outlines from one font file, loaded by its path so that no font
// matching can put another face in its place.
class IndexFont {
public:
    // Throws std::runtime_error when the file is not a usable font.
    explicit IndexFont(const QString& fontFile);

    // The outline of text with its digits' top at top, its baseline at
    // top + capHeight, centred on centreX and narrowed to at most maxWidth.
    QPainterPath TextPath(const QString& text, double centreX, double top, double capHeight,
                          double maxWidth) const;

private:
    QRectF CapitalBounds() const;

    QRawFont font_;
};
