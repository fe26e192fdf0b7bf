#pragma once

#include <QPointer>
#include <string>

#include "platform/font.h"
#include "platform/rect.h"

class LabelWidget;
class TForm;

// A line of text on the client area, drawn from its top left corner in its
// font and the font's colour. A transparent label lets the picture show
// around its letters; an opaque one fills its bounds with the form colour.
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

private:
    QPointer<LabelWidget> widget_;
    TFont font_;
};
