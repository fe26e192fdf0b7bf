/*
 * Draws a text label onto the device context it is given and keeps its form informed. The native
 * part registers with the form when made and leaves it when destroyed, so the form must outlive
 * its labels. Bounds stay logical for hit tests and are scaled by the DPI for drawing.
 */
#include "platform/label.h"

#include <string>

#include "platform/form.h"
#include "platform/win32/dpi.h"
#include "platform/win32/form_native.h"
#include "platform/win32/gdi_handles.h"
#include "platform/win32/label_native.h"
#include "platform/win32/utf16.h"

TLabel::Native::Native(const TLabel& label) : label_(label) {
    label_.Owner().GetNative().AddLabel(*this);
}

// Leaves the form's list before asking for the repaint that wipes the caption off.
TLabel::Native::~Native() {
    label_.Owner().GetNative().RemoveLabel(*this);
    label_.Owner().GetNative().Invalidate();
}

RECT TLabel::Native::DeviceBounds(UINT dpi) const {
    const TRect bounds = label_.BoundsRect();
    return RECT{DeviceFromLogical(bounds.Left, dpi), DeviceFromLogical(bounds.Top, dpi),
                DeviceFromLogical(bounds.Right, dpi), DeviceFromLogical(bounds.Bottom, dpi)};
}

// Right and bottom edges are outside: with Left 10 and Right 20, x = 19 hits and x = 20 misses.
bool TLabel::Native::Contains(int x, int y) const {
    const TRect bounds = label_.BoundsRect();
    return x >= bounds.Left && x < bounds.Right && y >= bounds.Top && y < bounds.Bottom;
}

void TLabel::Native::Changed() {
    scaledFont_.Forget();
    label_.Owner().GetNative().Invalidate();
}

void TLabel::Native::Draw(HDC dc, UINT dpi, TColor background) {
    RECT area = DeviceBounds(dpi);
    if (!label_.Transparent()) FillSolid(dc, area, background);
    const TFont& font = label_.Font();
    // The old font returns when this goes out of scope; the background mode and text colour are
    // put back by hand below.
    const SelectedObject selectedFont(dc, scaledFont_.For(font, dpi));
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF previousColor = SetTextColor(dc, font.Color);
    const std::wstring caption = Utf16FromUtf8(label_.Caption());
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &area,
              DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    SetTextColor(dc, previousColor);
    SetBkMode(dc, previousMode);
}

// Native's constructor already asks the label for its Owner(), so owner_ has to be set before
// native_.
TLabel::TLabel(TForm& owner) : owner_(owner), native_(std::make_unique<Native>(*this)) {}

TLabel::~TLabel() = default;

void TLabel::Show() {
    native_->Changed();
}
