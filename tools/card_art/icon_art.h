#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QString>
#include <vector>

// The program's icon, a fan of three cards, as a list of filled and stroked
// outlines on a 256 x 256 canvas, so that the PNG sizes and the SVG show the
// same picture.
struct IconShape {
    QPainterPath outline;
    QColor fill;
    QColor stroke;  // invalid: no stroke
    double strokeWidth = 0.0;
};

inline constexpr double kIconCanvas = 256.0;

std::vector<IconShape> IconShapes();

// A square picture of size x size pixels, 32-bit with alpha.
QImage RenderIcon(int size);

QString IconSvg();
