/*
 * Each setter stores its value, then calls Show even if nothing changed.
 */
#include "platform/label.h"

void TLabel::SetCaption(const std::string& caption) {
    caption_ = caption;
    Show();
}

void TLabel::SetBounds(int left, int top, int width, int height) {
    // Kept as edges: left 10 with width 50 gives a right edge of 60.
    bounds_ = TRect{left, top, left + width, top + height};
    Show();
}

void TLabel::SetFont(const TFont& font) {
    font_ = font;
    Show();
}

void TLabel::SetTransparent(bool transparent) {
    transparent_ = transparent;
    Show();
}

void TLabel::SetVisible(bool visible) {
    visible_ = visible;
    Show();
}
