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
    const RECT area = DeviceArea(form, rect.Left, rect.Top, rect.Right, rect.Bottom);
    if (IsEmpty(area)) return;
    const HDC dc = form.DrawingDc(area);
    FillSolid(dc, area, brushColor_);
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    TForm::Native& form = form_.GetNative();
    const RECT area = DeviceArea(form, left, top, right, bottom);
    form.DrawingDc(area);
    // The one-pixel outline grows with the DPI, as everything else does.
    native_->ellipses.Draw(form.Picture(), area, brushColor_, form.ToDevice(1));
}

void TCanvas::Draw(int x, int y, const TImageList& images, int index) {
    TForm::Native& form = form_.GetNative();
    const RECT area =
        DeviceArea(form, x, y, Plus(x, TImageList::kImageWidth), Plus(y, TImageList::kImageHeight));
    images.GetNative().Draw(form.DrawingDc(area), area, index);
}
