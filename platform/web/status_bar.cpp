#include "platform/status_bar.h"

#include "platform/web/page.h"

// The page's status bar is a row of panels docked at the bottom of the
// form's client area, over the canvas; the page holds all of it.
class TStatusBar::Native {};

namespace {

// Shows panel `panel` as it stands; the last one runs to the right edge
// (width -1), however wide the page is.
void ShowPanel(const TStatusBar& bar, int panel) {
    const TRect cell = bar.PanelRect(panel);
    const int width = panel + 1 == bar.PanelCount() ? -1 : cell.Right - cell.Left;
    orlena_status_panel_update(&bar, panel, cell.Left, width, bar.PanelText(panel).c_str(),
                               bar.PanelAccessibleText(panel).c_str());
}

}  // namespace

TStatusBar::TStatusBar(TForm& owner) : owner_(owner), native_(std::make_unique<Native>()) {
    orlena_status_bar_create(this, &owner, kHeight);
}

TStatusBar::~TStatusBar() {
    orlena_status_bar_destroy(this);
}

void TStatusBar::ShowPanels() {
    // The panel that was last runs to the right edge no more.
    const int count = PanelCount();
    if (count > 1) ShowPanel(*this, count - 2);
    ShowPanel(*this, count - 1);
}

void TStatusBar::ShowPanelText(int panel, TextChange) {
    ShowPanel(*this, panel);
}
