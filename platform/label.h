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

    std::string Caption() const;
    void SetCaption(const std::string& caption);

    void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const;

    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);

    bool Transparent() const;
    void SetTransparent(bool transparent);

    bool Visible() const;
    void SetVisible(bool visible);

    // The window system's side of the label, defined by the backend.
    class Native;
    Native& GetNative() const { return *native_; }

private:
    std::unique_ptr<Native> native_;
    TFont font_;
};
