#pragma once

class IndexFont;
class QPainter;

// Paints a card face on its white ground in logical pixels: the corner
// indexes and the pips or the court panel. suit and rank as in Card.
void PaintFace(QPainter& painter, int suit, int rank, const IndexFont& font);
