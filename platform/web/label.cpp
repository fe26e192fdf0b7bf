#include "platform/label.h"

#include "platform/form.h"
#include "platform/web/page.h"

// The page's label is an element over the canvas, which keeps the clicks
// made on it from the table while it is visible; the page holds all of it.
class TLabel::Native {};

TLabel::TLabel(TForm& owner) : owner_(owner), native_(std::make_unique<Native>()) {
    Show();
}

TLabel::~TLabel() {
    orlena_label_destroy(this);
}

void TLabel::Show() {
    const TRect& b = bounds_;
    orlena_label_update(this, &owner_, b.Left, b.Top, b.Right - b.Left, b.Bottom - b.Top,
                        caption_.c_str(), font_.Name.c_str(), font_.PixelSize, font_.Bold ? 1 : 0,
                        font_.Color, transparent_ ? 1 : 0, owner_.Color(), visible_ ? 1 : 0);
}
