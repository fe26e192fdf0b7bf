/*
 * Forwards the status bar's calls to a StatusBarWidget in the owner's client area, converting text
 * and rectangles between Qt's types and the program's.
 */
#include "platform/status_bar.h"

#include "platform/form.h"
#include "platform/qt_convert.h"
#include "platform/status_bar_widget.h"

namespace {

TRect ToTRect(const QRect& rect) {
    // QRect::right() is left + width - 1, so the outside edge is worked out here: left 0 and width
    // 100 give 100.
    return TRect{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

}  // namespace

TStatusBar::TStatusBar(TForm& owner) : widget_(new StatusBarWidget(owner.ClientArea(), kHeight)) {
    widget_->show();
}

TStatusBar::~TStatusBar() {
    delete widget_;
}

void TStatusBar::AddPanel(int width) {
    widget_->AddPanel(width);
}

int TStatusBar::PanelCount() const {
    return widget_->PanelCount();
}

std::string TStatusBar::PanelText(int panel) const {
    return ToStdString(widget_->PanelText(panel));
}

void TStatusBar::SetPanelText(int panel, const std::string& text) {
    widget_->SetPanelText(panel, ToQString(text));
}

TRect TStatusBar::PanelRect(int panel) const {
    // The widget measures panels from its own corner; adding its position gives client
    // coordinates.
    return ToTRect(widget_->PanelRect(panel).translated(widget_->pos()));
}

TRect TStatusBar::BoundsRect() const {
    return ToTRect(widget_->geometry());
}
