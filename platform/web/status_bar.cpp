/*
 * Keeps the panels' widths, texts and accessible texts in three parallel vectors and mirrors
 * changes to the page, which knows the bar by its address. A new panel or a changed text goes into
 * the vectors first; ShowPanel then reads it back from there and sends the panel's position, width
 * and texts together. Panel rectangles are worked out from the stored widths and the form's client
 * size, without asking the page.
 */
#include "platform/status_bar.h"

#include <string>

#include "platform/exception.h"
#include "platform/form.h"
#include "platform/web/page.h"
#include "platform/web/status_bar_native.h"

namespace {

void CheckPanel(int panel, int count) {
    if (panel >= 0 && panel < count) return;
    throw Exception("Status bar panel " + std::to_string(panel) + " does not exist; there are " +
                    std::to_string(count) + ".");
}

// The width the page gives panel `panel`: its own, or -1 for the last one,
// which runs to the right edge.
int PageWidth(const std::vector<int>& widths, int panel) {
    // With widths {100, 50}, panel 0 gets 100 and panel 1, the last, gets -1.
    return panel + 1 == static_cast<int>(widths.size()) ? -1 : widths[panel];
}

int PanelLeft(const std::vector<int>& widths, int panel) {
    int left = 0;
    for (int i = 0; i < panel; ++i) left += widths[i];
    return left;
}

void ShowPanel(const TStatusBar& bar, const TStatusBar::Native& native, int panel) {
    orlena_status_panel_update(&bar, panel, PanelLeft(native.widths, panel),
                               PageWidth(native.widths, panel), native.texts[panel].c_str(),
                               native.accessibleTexts[panel].c_str());
}

}  // namespace

TStatusBar::TStatusBar(TForm& owner) : native_(std::make_unique<Native>(owner)) {
    orlena_status_bar_create(this, &owner, kHeight);
}

TStatusBar::~TStatusBar() {
    orlena_status_bar_destroy(this);
}

void TStatusBar::AddPanel(int width) {
    // The three vectors grow together, so an index checked against the widths is valid in the
    // other two as well.
    native_->widths.push_back(width);
    native_->texts.emplace_back();
    native_->accessibleTexts.emplace_back();
    // The panel that was last runs to the right edge no more.
    const int count = PanelCount();
    if (count > 1) ShowPanel(*this, *native_, count - 2);
    ShowPanel(*this, *native_, count - 1);
}

int TStatusBar::PanelCount() const {
    return static_cast<int>(native_->widths.size());
}

std::string TStatusBar::PanelText(int panel) const {
    CheckPanel(panel, PanelCount());
    return native_->texts[panel];
}

void TStatusBar::SetPanelText(int panel, const std::string& text) {
    SetPanelText(panel, text, text);
}

std::string TStatusBar::PanelAccessibleText(int panel) const {
    CheckPanel(panel, PanelCount());
    return native_->accessibleTexts[panel];
}

void TStatusBar::SetPanelText(int panel, const std::string& text,
                              const std::string& accessibleText) {
    CheckPanel(panel, PanelCount());
    // Both texts have to match for the call to be skipped, so a change to the accessible text
    // alone still reaches the page.
    if (native_->texts[panel] == text && native_->accessibleTexts[panel] == accessibleText) return;
    native_->texts[panel] = text;
    native_->accessibleTexts[panel] = accessibleText;
    ShowPanel(*this, *native_, panel);
}

TRect TStatusBar::PanelRect(int panel) const {
    CheckPanel(panel, PanelCount());
    const TRect bounds = BoundsRect();
    const int left = PanelLeft(native_->widths, panel);
    // With widths {100, 50} in a client area 400 wide, panel 1 spans 100 to 400: its own 50 counts
    // once another panel follows it.
    const int right = panel + 1 == PanelCount() ? bounds.Right : left + native_->widths[panel];
    return TRect{left, bounds.Top, right, bounds.Bottom};
}

TRect TStatusBar::BoundsRect() const {
    const int width = native_->form.ClientWidth();
    const int height = native_->form.ClientHeight();
    return TRect{0, height - kHeight, width, height};
}
