/*
 * Puts a status bar widget on the form's client area and passes the panel calls on to it. Texts
 * are converted between std::string and QString on the way, and rectangles become TRects with
 * exclusive right and bottom edges. The panels and their texts live in the widget alone.
 */
#include "platform/status_bar.h"

#include "platform/form.h"
#include "platform/qt/form_native.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/status_bar_native.h"

namespace {

TRect ToTRect(const QRect& rect) {
    return TRect{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

}  // namespace

TStatusBar::TStatusBar(TForm& owner) : native_(std::make_unique<Native>()) {
    native_->widget = new StatusBarWidget(owner.GetNative().ClientArea(), kHeight);
    native_->widget->show();
}

TStatusBar::~TStatusBar() {
    // Null, and so harmless to delete, if the client area has already destroyed the widget.
    delete native_->widget;
}

void TStatusBar::AddPanel(int width) {
    native_->widget->AddPanel(width);
}

int TStatusBar::PanelCount() const {
    return native_->widget->PanelCount();
}

std::string TStatusBar::PanelText(int panel) const {
    return ToStdString(native_->widget->PanelText(panel));
}

void TStatusBar::SetPanelText(int panel, const std::string& text) {
    // The drawn text also becomes the accessible one, replacing any separate wording set before.
    SetPanelText(panel, text, text);
}

std::string TStatusBar::PanelAccessibleText(int panel) const {
    return ToStdString(native_->widget->PanelAccessibleText(panel));
}

void TStatusBar::SetPanelText(int panel, const std::string& text,
                              const std::string& accessibleText) {
    native_->widget->SetPanelText(panel, ToQString(text), ToQString(accessibleText));
}

TRect TStatusBar::PanelRect(int panel) const {
    // The widget answers in its own coordinates. For a bar at (0, 460), a panel starting at x =
    // 100 is reported at (100, 460) in the client area.
    return ToTRect(native_->widget->PanelRect(panel).translated(native_->widget->pos()));
}

TRect TStatusBar::BoundsRect() const {
    return ToTRect(native_->widget->geometry());
}
