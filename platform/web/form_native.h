#pragma once

#include <string>

#include "platform/form.h"
#include "platform/web/picture.h"

// The page's window behind a TForm: a frame with a caption bar and a menu
// bar over the client area, whose picture is composed here in device pixels
// and put on the page's canvas whole.
//
// A paint fills the picture with the form colour and runs OnPaint; Repaint
// and Show paint and present at once. Canvas drawing outside a paint goes
// straight into the picture, which is presented once the current event has
// been handled (or at FlushCanvas). A change that needs a paint (colour,
// size) asks for one at that same moment.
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

    void SetClientSize(int width, int height);
    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    void SetHasMenuBar() { hasMenuBar_ = true; }
    int OuterWidth() const { return clientWidth_ + 2 * kBorder; }
    int OuterHeight() const;

    void SetVisible(bool visible);
    bool Visible() const { return visible_; }

    // Device pixels per client pixel of the picture: 1 or 2.
    int Scale() const { return scale_; }
    // The page's pixel ratio has changed (a zoom, another screen): the
    // picture is composed again at the scale that suits it.
    void PixelRatioChanged();
    Picture& DrawingPicture();
    const Picture& Shown() const { return picture_; }

    void RepaintNow();
    void Invalidate();
    void Flush();

private:
    enum class Drawing { Idle, PaintCycle };

    void SizePicture();
    void RenderFrame();
    void Present();
    void ScheduleFlush();

    TForm& form_;
    std::string caption_;
    Picture picture_;
    int scale_;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    bool hasMenuBar_ = false;
    bool visible_ = false;
    Drawing drawing_ = Drawing::Idle;
    bool renderPending_ = true;
    bool presentPending_ = false;
    bool flushScheduled_ = false;
};
