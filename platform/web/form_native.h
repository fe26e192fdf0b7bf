#pragma once

#include <string>

#include "platform/form.h"
#include "platform/paint_cycle.h"
#include "platform/web/picture.h"

// The page's window behind a TForm: a frame with a caption bar and a menu
// bar over the client area, whose picture is composed here in device pixels
// and put on the page's canvas whole.
//
// A paint fills the picture with the form colour and runs OnPaint; Repaint
// and Show paint at once. The picture reaches the canvas at the page's next
// animation frame, at most once a frame, whatever was painted or drawn
// since. A change that needs a paint (colour, size, the screen) asks for
// one at that same frame.
//
// While the page is hidden nobody sees the window: nothing is composed or
// presented, drawing outside a paint is dropped, and the window is painted
// afresh once the page is in view again, as a minimised desktop window is.
class TForm::Native {
public:
    // The shell around the client area, in CSS pixels: the page draws the
    // window with these, and Width and Height count them.
    static constexpr int kBorder = 1;
    static constexpr int kCaptionHeight = 24;
    static constexpr int kMenuBarHeight = 21;

    explicit Native(TForm& form);
    ~Native();
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    // Where the window was put; the page itself places it in the viewport.
    int left = 0;
    int top = 0;

    // The form's client size has changed.
    void ClientResized();
    void SetHasMenuBar() { hasMenuBar_ = true; }
    int OuterWidth() const { return form_.ClientWidth() + 2 * kBorder; }
    int OuterHeight() const;

    void SetVisible(bool visible);
    bool Visible() const { return visible_; }

    // Device pixels per client pixel of the picture, as the page last said.
    double Ratio() const { return ratio_; }
    // A client coordinate in device pixels of the picture: rounded to the
    // nearest, as the desktop windows round theirs; far-off ones stay far
    // off rather than overflow.
    int ToDevice(int logical) const;
    // The page's pixel ratio for the window (a zoom, another screen, a new
    // scale of the table) or its card sheets have changed: the picture is
    // composed again at the ratio it has now.
    void ScreenChanged();
    // The page has gone out of view or come back into it.
    void PageVisibilityChanged(bool visible);
    // True while drawing outside a paint would reach nobody.
    bool Dormant() const;

    Picture& DrawingPicture();
    const Picture& Shown() const { return picture_; }

    void RepaintNow();
    void Invalidate();
    // The page's animation frame: what was painted or drawn goes on the
    // canvas, after a paint that is still due.
    void Frame();

private:
    void SizePicture();
    void RenderFrame();
    void RequestFrame();

    TForm& form_;
    std::string caption_;
    Picture picture_;
    double ratio_;
    bool hasMenuBar_ = false;
    bool visible_ = false;
    bool pageVisible_;
    PaintCycle cycle_;
    bool presentPending_ = false;
    bool frameRequested_ = false;
};
