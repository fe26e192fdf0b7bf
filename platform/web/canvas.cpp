#include "platform/canvas.h"

#include <algorithm>

#include "platform/form.h"
#include "platform/image_list.h"
#include "platform/web/canvas_native.h"
#include "platform/web/form_native.h"
#include "platform/web/image_list_native.h"

TCanvas::TCanvas(TForm& form) : form_(form), native_(std::make_unique<Native>()) {}

TCanvas::~TCanvas() = default;

void TCanvas::FillRect(const TRect& rect) {
    TForm::Native& form = form_.GetNative();
    if (form.Dormant()) return;
    form.DrawingPicture().Fill(form.ToDevice(rect.Left), form.ToDevice(rect.Top),
                               form.ToDevice(rect.Right), form.ToDevice(rect.Bottom), brushColor_);
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    TForm::Native& form = form_.GetNative();
    if (right <= left || bottom <= top || form.Dormant()) return;
    // The one-pixel outline grows with the ratio, as everything else does.
    form.DrawingPicture().Ellipse(form.ToDevice(left), form.ToDevice(top), form.ToDevice(right),
                                  form.ToDevice(bottom), brushColor_,
                                  std::max(1, form.ToDevice(1)));
}

void TCanvas::Draw(int x, int y, const TImageList& images, int index) {
    TForm::Native& form = form_.GetNative();
    if (form.Dormant()) return;
    // A card has its own size in device pixels at the window's ratio and
    // is copied one to one to where its corner lands.
    const TImageList::Native& sheet = images.GetNative();
    sheet.PrepareFor(form.Ratio());
    sheet.Draw(form.DrawingPicture(), form.ToDevice(x), form.ToDevice(y), index);
}
