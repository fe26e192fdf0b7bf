#pragma once

#include "game/color.h"
#include "platform/ellipse_cache.h"
#include "platform/rect.h"

class ClientSurface;
class QPainter;
class QRect;
class TImageList;

// Drawing on a form's client area. Within a paint it draws into the picture
// being painted; outside a paint it draws at once, and what it drew reaches
// the screen as soon as the current event has been handled.
class TCanvas {
public:
    explicit TCanvas(ClientSurface& surface) : surface_(surface) {}
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // The fill colour of FillRect and Ellipse (white until changed).
    TColor BrushColor() const { return brushColor_; }
    void SetBrushColor(TColor color) { brushColor_ = color; }

    // Fills left..right-1, top..bottom-1 with the brush colour.
    void FillRect(const TRect& rect);
    // The ellipse inscribed in left..right-1, top..bottom-1, filled with the
    // brush colour and outlined with the black one-pixel pen.
    void Ellipse(int left, int top, int right, int bottom);
    // Image `index` of `images` with its top left corner at (x, y).
    void Draw(int x, int y, const TImageList& images, int index);

private:
    QPainter& PainterFor(const QRect& area);
    QRect OutlineReach(int left, int top, int right, int bottom) const;

    ClientSurface& surface_;
    TColor brushColor_ = clWhite;
    // The fireworks draw thousands of small ellipses a frame; stamping them
    // gives the same pixels several times faster.
    EllipseCache ellipses_;
};
