#include "platform/canvas.h"

#include <cstdint>

#include "platform/form.h"
#include "platform/image_list.h"
#include "platform/web/canvas_native.h"
#include "platform/web/form_native.h"
#include "platform/web/image_list_native.h"

namespace {

// A client coordinate in device pixels; far-off ones stay far off rather
// than overflow.
int ToDevice(int coordinate, int scale) {
    const std::int64_t device = std::int64_t{coordinate} * scale;
    if (device > INT32_MAX) return INT32_MAX;
    if (device < INT32_MIN) return INT32_MIN;
    return static_cast<int>(device);
}

}  // namespace

TCanvas::TCanvas(TForm& form) : form_(form), native_(std::make_unique<Native>()) {}

TCanvas::~TCanvas() = default;

void TCanvas::FillRect(const TRect& rect) {
    TForm::Native& form = form_.GetNative();
    const int scale = form.Scale();
    form.DrawingPicture().Fill(ToDevice(rect.Left, scale), ToDevice(rect.Top, scale),
                               ToDevice(rect.Right, scale), ToDevice(rect.Bottom, scale),
                               brushColor_);
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    TForm::Native& form = form_.GetNative();
    const int scale = form.Scale();
    // The one-pixel outline grows with the scale, as everything else does.
    form.DrawingPicture().Ellipse(ToDevice(left, scale), ToDevice(top, scale),
                                  ToDevice(right, scale), ToDevice(bottom, scale), brushColor_,
                                  scale);
}

void TCanvas::Draw(int x, int y, const TImageList& images, int index) {
    TForm::Native& form = form_.GetNative();
    images.GetNative().Draw(form.DrawingPicture(), ToDevice(x, form.Scale()),
                            ToDevice(y, form.Scale()), form.Scale(), index);
}
