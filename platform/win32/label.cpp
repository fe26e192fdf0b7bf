/*
 * Implements a text label that its form draws, with no window of its own. Native is on the form's
 * list from construction to destruction, and the setters store a value in it and then have the
 * form repaint through Changed. Bounds are kept in logical units, and DeviceBounds converts them
 * for drawing.
 */
#include "platform/label.h"

#include "platform/form.h"
#include "platform/win32/dpi.h"
#include "platform/win32/form_native.h"
#include "platform/win32/gdi_handles.h"
#include "platform/win32/label_native.h"
#include "platform/win32/utf16.h"

TLabel::Native::Native(TForm& form, const TFont& labelFont) : owner(form), font(labelFont) {
    owner.GetNative().AddLabel(*this);
}

TLabel::Native::~Native() {
    // Leaves the form's list before asking for the repaint that erases it. The form must still
    // exist here, since owner is a reference.
    owner.GetNative().RemoveLabel(*this);
    Changed();
}

RECT TLabel::Native::DeviceBounds(UINT dpi) const {
    return RECT{DeviceFromLogical(bounds.Left, dpi), DeviceFromLogical(bounds.Top, dpi),
                DeviceFromLogical(bounds.Right, dpi), DeviceFromLogical(bounds.Bottom, dpi)};
}

bool TLabel::Native::Contains(int x, int y) const {
    // The right and bottom edges lie outside: with Left 10 and Right 20, x 19 is in and 20 is not.
    return x >= bounds.Left && x < bounds.Right && y >= bounds.Top && y < bounds.Bottom;
}

void TLabel::Native::Changed() const {
    owner.GetNative().Invalidate();
}

void TLabel::Native::Draw(HDC dc, UINT dpi, TColor background) {
    RECT area = DeviceBounds(dpi);
    if (!transparent) FillSolid(dc, area, background);
    const SelectedObject selectedFont(dc, scaledFont.For(font, dpi));
    // Keeps DrawTextW from painting a box behind the letters. The mode and colour are put back
    // below because the device context is the caller's.
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF previousColor = SetTextColor(dc, font.Color);
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &area,
              DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    SetTextColor(dc, previousColor);
    SetBkMode(dc, previousMode);
}

TLabel::TLabel(TForm& owner) : native_(std::make_unique<Native>(owner, font_)) {}

TLabel::~TLabel() = default;

std::string TLabel::Caption() const {
    return Utf8FromUtf16(native_->caption);
}

void TLabel::SetCaption(const std::string& caption) {
    native_->caption = Utf16FromUtf8(caption);
    native_->Changed();
}

void TLabel::SetBounds(int left, int top, int width, int height) {
    native_->bounds = TRect{left, top, left + width, top + height};
    native_->Changed();
}

TRect TLabel::BoundsRect() const {
    return native_->bounds;
}

void TLabel::SetFont(const TFont& font) {
    font_ = font;
    // Native refers to font_ itself and sees the new value; only the font scaled from the old one
    // must go.
    native_->scaledFont.Forget();
    native_->Changed();
}

bool TLabel::Transparent() const {
    return native_->transparent;
}

void TLabel::SetTransparent(bool transparent) {
    native_->transparent = transparent;
    native_->Changed();
}

bool TLabel::Visible() const {
    return native_->visible;
}

void TLabel::SetVisible(bool visible) {
    native_->visible = visible;
    native_->Changed();
}
