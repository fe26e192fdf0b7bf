#include "platform/form.h"

#include "platform/application.h"
#include "platform/card_sheet.h"
#include "platform/handler_guard.h"
#include "platform/screen.h"
#include "platform/web/form_native.h"
#include "platform/web/page.h"
#include "platform/web/picture_scale.h"

TForm::Native::Native(TForm& form)
    : form_(form), scale_(PictureScaleFor(orlena_device_pixel_ratio())) {
    orlena_form_create(&form_, kBorder, kCaptionHeight, kMenuBarHeight);
    SetClientSize(kInitialClientWidth, kInitialClientHeight);
}

TForm::Native::~Native() {
    orlena_form_destroy(&form_);
}

void TForm::Native::SetCaption(const std::string& caption) {
    caption_ = caption;
    orlena_form_set_caption(&form_, caption.c_str());
}

void TForm::Native::SetClientSize(int width, int height) {
    clientWidth_ = width < 0 ? 0 : width;
    clientHeight_ = height < 0 ? 0 : height;
    // A hidden window's picture takes its size when the window is shown:
    // the sizes it passes through while it is built cost no pictures.
    if (visible_) SizePicture();
    orlena_form_set_client_size(&form_, clientWidth_, clientHeight_, scale_);
    Invalidate();
}

void TForm::Native::SizePicture() {
    const int width = clientWidth_ * scale_;
    const int height = clientHeight_ * scale_;
    if (picture_.Width() != width || picture_.Height() != height) picture_.Resize(width, height);
}

void TForm::Native::PixelRatioChanged() {
    const int scale = PictureScaleFor(orlena_device_pixel_ratio());
    if (scale == scale_) return;
    scale_ = scale;
    SetClientSize(clientWidth_, clientHeight_);
}

int TForm::Native::OuterHeight() const {
    return kBorder + kCaptionHeight + (hasMenuBar_ ? kMenuBarHeight : 0) + clientHeight_ + kBorder;
}

void TForm::Native::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    if (visible) SizePicture();
    orlena_form_set_visible(&form_, visible ? 1 : 0);
    if (visible) RepaintNow();
}

Picture& TForm::Native::DrawingPicture() {
    if (drawing_ == Drawing::Idle) {
        presentPending_ = true;
        ScheduleFlush();
    }
    return picture_;
}

void TForm::Native::RepaintNow() {
    if (!visible_) return;
    RenderFrame();
    Present();
}

void TForm::Native::Invalidate() {
    renderPending_ = true;
    ScheduleFlush();
}

void TForm::Native::Flush() {
    flushScheduled_ = false;
    if (!visible_) return;
    if (renderPending_) RenderFrame();
    if (presentPending_) Present();
}

void TForm::Native::RenderFrame() {
    // A paint asked for from inside OnPaint shows the picture as it stands.
    if (drawing_ == Drawing::PaintCycle) return;
    renderPending_ = false;
    picture_.Fill(0, 0, picture_.Width(), picture_.Height(), form_.Color());
    drawing_ = Drawing::PaintCycle;
    if (form_.OnPaint) RunHandler(form_.OnPaint);
    drawing_ = Drawing::Idle;
    presentPending_ = true;
}

void TForm::Native::Present() {
    presentPending_ = false;
    orlena_form_present(&form_, picture_.Pixels(), picture_.Width(), picture_.Height());
}

void TForm::Native::ScheduleFlush() {
    if (flushScheduled_) return;
    flushScheduled_ = true;
    orlena_form_schedule_flush(&form_);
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

int TForm::ClientWidth() const {
    return native_->ClientWidth();
}

int TForm::ClientHeight() const {
    return native_->ClientHeight();
}

void TForm::SetClientWidth(int width) {
    native_->SetClientSize(width, ClientHeight());
}

void TForm::SetClientHeight(int height) {
    native_->SetClientSize(ClientWidth(), height);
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

void TForm::SetColor(TColor color) {
    if (color == color_) return;
    color_ = color;
    native_->Invalidate();
}

void TForm::Repaint() {
    native_->RepaintNow();
}

void TForm::FlushCanvas() {
    native_->Flush();
}

double TForm::PixelRatio() const {
    return orlena_device_pixel_ratio();
}

// The page has no keyboard cues of its own to keep in step yet.
void TForm::SetKeyboardCues(bool shown) {
    keyboardCues_ = shown;
}

void TForm::Show() {
    if (!shownBefore_ && position_ == TPosition::poDesktopCenter) {
        SetLeft(DesktopCenterOffset(DesktopWidth(), Width()));
        SetTop(DesktopCenterOffset(DesktopHeight(), Height()));
    }
    shownBefore_ = true;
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

void TForm::CloseRequested() {
    if (owner_.MainForm() == this) owner_.Terminate();
}

void TForm::BeforeDestruction() {
    if (destructionBegun_) return;
    destructionBegun_ = true;
    native_->SetVisible(false);
    if (OnDestroy) RunHandler(OnDestroy);
}
