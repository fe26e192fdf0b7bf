#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

// The four suit symbols as filled outlines in the unit square, tip or stem
// at the bottom. suit: 0 clubs, 1 spades, 2 diamonds, 3 hearts.
QPainterPath SuitPipPath(int suit);

// The outline fitted to box; upsideDown turns it half a turn about the box centre.
QPainterPath SuitPipPathIn(int suit, const QRectF& box, bool upsideDown = false);

bool IsRedSuit(int suit);

// Ink of the pips and indexes: red for diamonds and hearts, black otherwise.
QColor SuitInk(int suit);

void DrawPip(QPainter& painter, int suit, const QRectF& box, bool upsideDown = false);
