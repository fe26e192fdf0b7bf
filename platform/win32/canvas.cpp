#include "platform/canvas.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/form.h"
#include "platform/image_list.h"
#include "platform/win32/canvas_native.h"
#include "platform/win32/form_native.h"
#include "platform/win32/gdi_handles.h"
#include "platform/win32/image_list_native.h"

namespace {

// left..right-1, top..bottom-1 in device pixels of the form's window.
RECT DeviceArea(const TForm::Native& form, int left, int top, int right, int bottom) {
    return RECT{form.ToDevice(left), form.ToDevice(top), form.ToDevice(right),
                form.ToDevice(bottom)};
}

bool IsEmpty(const RECT& area) {
    return area.right <= area.left || area.bottom <= area.top;
}

int Plus(int coordinate, int length) {
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{coordinate} + length, INT_MAX));
}

}  // namespace

TCanvas::TCanvas(TForm& form) : form_(form), native_(std::make_unique<Native>()) {}

TCanvas::~TCanvas() = default;

void TCanvas::FillRect(const TRect& rect) {
    TForm::Native& form = form_.GetNative();
    if (form.Dormant()) return;
    const RECT area = DeviceArea(form, rect.Left, rect.Top, rect.Right, rect.Bottom);
    if (IsEmpty(area)) return;
    const HDC dc = form.DrawingDc(area);
    FillSolid(dc, area, brushColor_);
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    TForm::Native& form = form_.GetNative();
    if (right <= left || bottom <= top || form.Dormant()) return;
    const RECT area = DeviceArea(form, left, top, right, bottom);
    form.DrawingDc(area);
    // The one-pixel outline grows with the DPI, as everything else does.
    native_->ellipses.Draw(form.Picture(), area, brushColor_, form.ToDevice(1));
}

void TCanvas::Draw(int x, int y, const TImageList& images, int index) {
    TForm::Native& form = form_.GetNative();
    if (form.Dormant()) return;
    const TImageList::Native& sheet = images.GetNative();
    // A card has its own size in device pixels at the window's DPI and is
    // copied one to one to where its corner lands.
    const SIZE card = sheet.PrepareFor(form_.PixelRatio());
    const int left = form.ToDevice(x);
    const int top = form.ToDevice(y);
    const RECT area{left, top, Plus(left, card.cx), Plus(top, card.cy)};
    sheet.Draw(form.DrawingDc(area), left, top, index);
}
