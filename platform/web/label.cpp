/*
 * Keeps a label's state here and mirrors it to an element of the page. Setters store their value
 * first and then send the whole state through ShowLabel; getters answer from the stored state
 * without asking the page.
 */
#include "platform/label.h"

#include "platform/form.h"
#include "platform/web/label_native.h"
#include "platform/web/page.h"

namespace {

void ShowLabel(const TLabel& label, const TLabel::Native& native, const TFont& font) {
    const TRect& b = native.bounds;
    // The page knows the label by its address and takes a size, not corners: Left 10 and Right 110
    // go out as width 100.
    orlena_label_update(&label, &native.form, b.Left, b.Top, b.Right - b.Left, b.Bottom - b.Top,
                        native.caption.c_str(), font.Name.c_str(), font.PixelSize,
                        font.Bold ? 1 : 0, font.Color, native.transparent ? 1 : 0,
                        native.form.Color(), native.visible ? 1 : 0);
}

}  // namespace

TLabel::TLabel(TForm& owner) : native_(std::make_unique<Native>(owner)) {
    // No separate call creates the element: this first update introduces the label to the page,
    // still without a caption.
    ShowLabel(*this, *native_, font_);
}

TLabel::~TLabel() {
    orlena_label_destroy(this);
}

std::string TLabel::Caption() const {
    return native_->caption;
}

void TLabel::SetCaption(const std::string& caption) {
    native_->caption = caption;
    ShowLabel(*this, *native_, font_);
}

void TLabel::SetBounds(int left, int top, int width, int height) {
    native_->bounds = TRect{left, top, left + width, top + height};
    ShowLabel(*this, *native_, font_);
}

TRect TLabel::BoundsRect() const {
    return native_->bounds;
}

void TLabel::SetFont(const TFont& font) {
    font_ = font;
    ShowLabel(*this, *native_, font_);
}

bool TLabel::Transparent() const {
    return native_->transparent;
}

void TLabel::SetTransparent(bool transparent) {
    native_->transparent = transparent;
    ShowLabel(*this, *native_, font_);
}

bool TLabel::Visible() const {
    return native_->visible;
}

void TLabel::SetVisible(bool visible) {
    native_->visible = visible;
    ShowLabel(*this, *native_, font_);
}
