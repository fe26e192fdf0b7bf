#pragma once

#include <memory>

#include "game/color.h"
#include "platform/rect.h"

class TForm;
class TImageList;

// Drawing on a form's client area. Within a paint it draws into the picture
// being painted; outside a paint it draws at once, and what it drew reaches
// the screen as soon as the current event has been handled.
class TCanvas {
public:
    explicit TCanvas(TForm& form);
    ~TCanvas();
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

    // The backend's drawing state, such as its cache of small ellipses.
    class Native;
    Native& GetNative() const { return *native_; }

private:
    TForm& form_;
    TColor brushColor_ = clWhite;
    std::unique_ptr<Native> native_;
};
