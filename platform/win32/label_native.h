#pragma once

#include <string>

#include "platform/label.h"
#include "platform/rect.h"
#include "platform/win32/layer_font.h"
#include "platform/win32/windows_api.h"

// A label is no window of its own: the form draws it over its picture as
// the picture goes to the screen, and keeps the clicks on its bounds from
// the table while it is visible.
class TLabel::Native {
public:
    // `font` is the label's own, read as the label is drawn.
    Native(TForm& owner, const TFont& font);
    ~Native();
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    // Draws the caption in the font's colour; an opaque label first fills its
    // bounds with `background`.
    void Draw(HDC dc, UINT dpi, TColor background);
    RECT DeviceBounds(UINT dpi) const;
    bool Contains(int x, int y) const;
    // Asks the form to show the label's change.
    void Changed() const;

    TForm& owner;
    std::wstring caption;
    TRect bounds;
    const TFont& font;
    bool transparent = true;
    bool visible = true;
    ScaledFont scaledFont;
};
