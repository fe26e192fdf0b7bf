/*
 * Keeps the widths and texts of the panels and works out their rectangles from the owner's client
 * size at each call, so no layout has to be updated when the form is resized. Access by panel
 * number goes through CheckPanel, which throws before the vector is touched.
 */
#include "platform/status_bar.h"

#include <algorithm>
#include <cstddef>

#include "platform/exception.h"
#include "platform/form.h"

void TStatusBar::AddPanel(int width) {
    panels_.push_back(Panel{width, std::string(), std::string()});
    // The panel that was last until now shrinks to its own width, so the whole row is laid out
    // anew.
    ShowPanels();
}

void TStatusBar::CheckPanel(int panel) const {
    if (panel < 0 || panel >= PanelCount()) {
        throw Exception("Status bar panel " + std::to_string(panel) +
                        " does not exist; there are " + std::to_string(PanelCount()) + ".");
    }
}

const std::string& TStatusBar::PanelText(int panel) const {
    CheckPanel(panel);
    return panels_[static_cast<std::size_t>(panel)].text;
}

const std::string& TStatusBar::PanelAccessibleText(int panel) const {
    CheckPanel(panel);
    return panels_[static_cast<std::size_t>(panel)].accessibleText;
}

void TStatusBar::SetPanelText(int panel, const std::string& text) {
    SetPanelText(panel, text, text);
}

void TStatusBar::SetPanelText(int panel, const std::string& text,
                              const std::string& accessibleText) {
    CheckPanel(panel);
    Panel& shown = panels_[static_cast<std::size_t>(panel)];
    const TextChange change{shown.text != text, shown.accessibleText != accessibleText};
    // The two texts are compared apart, so a change of the spoken text alone still goes out, while
    // setting the same texts again does nothing.
    if (!change.shown && !change.read) return;
    shown.text = text;
    shown.accessibleText = accessibleText;
    ShowPanelText(panel, change);
}

TRect TStatusBar::BoundsRect() const {
    const int width = owner_.ClientWidth();
    const int height = owner_.ClientHeight();
    return TRect{0, height - kHeight, width, height};
}

TRect TStatusBar::PanelRect(int panel) const {
    CheckPanel(panel);
    int left = 0;
    for (int i = 0; i < panel; ++i) left += panels_[static_cast<std::size_t>(i)].width;
    const TRect bounds = BoundsRect();
    const bool last = panel == PanelCount() - 1;
    // With widths 100, 50 and 200 in a client area 640 wide, panel 1 spans 100 to 150 and panel 2
    // spans 150 to 640. At 120 wide, panel 2 spans 150 to 150: max keeps its width from turning
    // negative.
    const int right =
        last ? std::max(left, bounds.Right) : left + panels_[static_cast<std::size_t>(panel)].width;
    return TRect{left, bounds.Top, right, bounds.Bottom};
}
