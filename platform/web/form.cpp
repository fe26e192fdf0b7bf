#include "platform/form.h"

#include <cmath>
#include <cstdint>

#include "platform/handler_guard.h"
#include "platform/screen.h"
#include "platform/web/form_native.h"
#include "platform/web/page.h"

TForm::Native::Native(TForm& form)
    : form_(form), ratio_(1.0), pageVisible_(orlena_page_visible() != 0) {
    orlena_form_create(&form_, kBorder, kCaptionHeight, kMenuBarHeight);
    ratio_ = orlena_form_pixel_ratio(&form_);
    ClientResized();
}

TForm::Native::~Native() {
    orlena_form_destroy(&form_);
}

void TForm::Native::SetCaption(const std::string& caption) {
    caption_ = caption;
    orlena_form_set_caption(&form_, caption.c_str());
}

void TForm::Native::ClientResized() {
    // The page scales the table to its viewport after the client size, so
    // the ratio is read once the page has it. A hidden window's picture
    // takes its size when the window is shown: the sizes it passes through
    // while it is built cost no pictures.
    orlena_form_set_client_size(&form_, form_.ClientWidth(), form_.ClientHeight());
    if (visible_) SizePicture();
    Invalidate();
}

int TForm::Native::ToDevice(int logical) const {
    const double device = std::round(logical * ratio_);
    if (device > INT32_MAX) return INT32_MAX;
    if (device < INT32_MIN) return INT32_MIN;
    return static_cast<int>(device);
}

void TForm::Native::SizePicture() {
    ratio_ = orlena_form_pixel_ratio(&form_);
    const int width = ToDevice(form_.ClientWidth());
    const int height = ToDevice(form_.ClientHeight());
    if (picture_.Width() != width || picture_.Height() != height) picture_.Resize(width, height);
}

void TForm::Native::ScreenChanged() {
    if (visible_) SizePicture();
    Invalidate();
    if (form_.OnScreenChange) RunHandler(form_.OnScreenChange);
}

void TForm::Native::PageVisibilityChanged(bool visible) {
    if (visible == pageVisible_) return;
    pageVisible_ = visible;
    // Back in view: the window shows the state it has now, at the ratio
    // the page has now.
    if (visible) ScreenChanged();
}

bool TForm::Native::Dormant() const {
    return cycle_.Dormant(!pageVisible_);
}

int TForm::Native::OuterHeight() const {
    return kBorder + kCaptionHeight + (hasMenuBar_ ? kMenuBarHeight : 0) + form_.ClientHeight() +
           kBorder;
}

void TForm::Native::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    // Shown, the window has its place on the page, and its ratio there.
    orlena_form_set_visible(&form_, visible ? 1 : 0);
    if (visible) SizePicture();
    if (visible) RepaintNow();
}

Picture& TForm::Native::DrawingPicture() {
    if (!cycle_.Painting()) {
        presentPending_ = true;
        RequestFrame();
    }
    return picture_;
}

void TForm::Native::RepaintNow() {
    if (!visible_) return;
    // Nobody sees a hidden page: the paint when it is back shows the state then.
    if (!pageVisible_) {
        Invalidate();
        return;
    }
    RenderFrame();
    RequestFrame();
}

void TForm::Native::Invalidate() {
    cycle_.OwePaint();
    RequestFrame();
}

void TForm::Native::Frame() {
    frameRequested_ = false;
    if (!visible_ || !pageVisible_) return;
    if (cycle_.PaintOwed()) RenderFrame();
    if (!presentPending_) return;
    presentPending_ = false;
    orlena_form_present(&form_, picture_.Pixels(), picture_.Width(), picture_.Height());
}

void TForm::Native::RenderFrame() {
    const bool painted = cycle_.Paint(
        [this] { picture_.Fill(0, 0, picture_.Width(), picture_.Height(), form_.Color()); },
        form_.OnPaint);
    if (painted) presentPending_ = true;
}

void TForm::Native::RequestFrame() {
    if (frameRequested_) return;
    frameRequested_ = true;
    orlena_form_request_frame(&form_);
}

TForm::TForm(TApplication& owner)
    : owner_(owner), native_(std::make_unique<Native>(*this)), canvas_(*this) {}

TForm::~TForm() = default;

std::string TForm::Caption() const {
    return native_->Caption();
}

void TForm::SetCaption(const std::string& caption) {
    native_->SetCaption(caption);
}

void TForm::ResizeClient() {
    native_->ClientResized();
}

int TForm::Width() const {
    return native_->OuterWidth();
}

int TForm::Height() const {
    return native_->OuterHeight();
}

int TForm::Left() const {
    return native_->left;
}

int TForm::Top() const {
    return native_->top;
}

void TForm::SetLeft(int left) {
    native_->left = left;
}

void TForm::SetTop(int top) {
    native_->top = top;
}

void TForm::InvalidateClient() {
    native_->Invalidate();
}

void TForm::Repaint() {
    native_->RepaintNow();
}

// The page shows what was drawn at its next animation frame, which the
// drawing has asked for already: no frame goes to the screen half drawn.
void TForm::FlushCanvas() {}

double TForm::PixelRatio() const {
    return orlena_form_pixel_ratio(this);
}

// The program draws the focus cue on the canvas; the page's grid over it
// shows none of its own, so there is nothing of the page to keep in step.
void TForm::ShowKeyboardCues(bool) {}

void TForm::CentreOnScreen() {
    SetLeft(ScreenLeft() + DesktopCenterOffset(ScreenWidth(), Width()));
    SetTop(ScreenTop() + DesktopCenterOffset(ScreenHeight(), Height()));
}

void TForm::ShowOnScreen() {
    native_->SetVisible(true);
}

bool TForm::Visible() const {
    return native_->Visible();
}

// As a window's close button: the window goes, and a main form ends the run.
void TForm::Close() {
    native_->SetVisible(false);
    CloseRequested();
}

void TForm::HideWindow() {
    native_->SetVisible(false);
}
