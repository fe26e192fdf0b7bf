#pragma once

#include "platform/label.h"
#include "platform/win32/layer_font.h"
#include "platform/win32/windows_api.h"

// A label is no window of its own: the form draws it over its picture as
// the picture goes to the screen, and keeps the clicks on its bounds from
// the table while it is visible.
class TLabel::Native {
public:
    explicit Native(const TLabel& label);
    ~Native();
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    // Draws the caption in the font's colour; an opaque label first fills its
    // bounds with `background`.
    void Draw(HDC dc, UINT dpi, TColor background);
    RECT DeviceBounds(UINT dpi) const;
    bool Contains(int x, int y) const;
    bool Visible() const { return label_.Visible(); }
    // The label changed: its font is made again and the form shows it anew.
    void Changed();

private:
    const TLabel& label_;
    ScaledFont scaledFont_;
};
