#pragma once

#include <memory>
#include <string>

#include "platform/font.h"
#include "platform/rect.h"

class TForm;

// A line of text on the client area, drawn from its top left corner in its
// font and the font's colour. A transparent label lets the picture show
// around its letters; an opaque one fills its bounds with the form colour.
// A visible label keeps the clicks made on its bounds from the form.
class TLabel {
public:
    explicit TLabel(TForm& owner);
    ~TLabel();
    TLabel(const TLabel&) = delete;
    TLabel& operator=(const TLabel&) = delete;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return bounds_; }

    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    TForm& Owner() const { return owner_; }

    // The window system's side of the label, defined by the backend.
    class Native;
    Native& GetNative() const { return *native_; }

private:
    // Shows the label as it now stands; defined by the backend.
    void Show();

    TForm& owner_;
    std::string caption_;
    TRect bounds_;
    TFont font_;
    bool transparent_ = true;
    bool visible_ = true;
    std::unique_ptr<Native> native_;
};
