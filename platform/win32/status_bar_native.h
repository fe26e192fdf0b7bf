#pragma once

#include <string>
#include <vector>

#include "platform/status_bar.h"
#include "platform/win32/form_native.h"
#include "platform/win32/layer_font.h"
#include "platform/win32/windows_api.h"

// The common-controls status bar, a child window over the bottom rows of
// the form's client area that the form lays out: CCS_NORESIZE and
// CCS_NOPARENTALIGN keep the control from sizing and placing itself. Its
// texts are kept here as well, in UTF-8, for PanelText.
class TStatusBar::Native final : public ClientControl {
public:
    explicit Native(TForm& owner);
    ~Native();
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    HWND Handle() const { return window_; }
    void LayOut() override;

    void AddPanel(int width);
    int PanelCount() const { return static_cast<int>(widths_.size()); }
    const std::string& PanelText(int panel) const;
    void SetPanelText(int panel, const std::string& text);
    TRect PanelRect(int panel) const;
    TRect BoundsRect() const;

private:
    void CheckPanel(int panel) const;
    void SetParts();

    TForm& owner_;
    HWND window_;
    std::vector<int> widths_;
    std::vector<std::string> texts_;
    StatusFont font_;
};
