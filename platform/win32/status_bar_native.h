#pragma once

#include <string>
#include <vector>

#include "platform/status_bar.h"
#include "platform/win32/form_native.h"
#include "platform/win32/layer_accessible.h"
#include "platform/win32/layer_font.h"
#include "platform/win32/windows_api.h"

// The common-controls status bar, a child window over the bottom rows of
// the form's client area that the form lays out: CCS_NORESIZE and
// CCS_NOPARENTALIGN keep the control from sizing and placing itself. Its
// texts are kept here as well, in UTF-8, for PanelText.
//
// To assistive technology it is a status bar whose children are the panels'
// texts, each as a screen reader should read it: the control's own MSAA
// object would read what the panel shows.
class TStatusBar::Native final : public ClientControl, public AccessibleSource {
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
    const std::string& PanelAccessibleText(int panel) const;
    void SetPanelText(int panel, const std::string& text, const std::string& accessibleText);
    TRect PanelRect(int panel) const;
    TRect BoundsRect() const;

    // AccessibleSource
    HWND Window() const override { return window_; }
    std::wstring Name() const override { return {}; }
    LONG Role() const override { return ROLE_SYSTEM_STATUSBAR; }
    LONG State() const override { return STATE_SYSTEM_READONLY; }
    RECT ScreenRect() const override;
    int ChildCount() const override { return PanelCount(); }
    std::wstring ChildName(int index) const override;
    LONG ChildRole(int) const override { return ROLE_SYSTEM_STATICTEXT; }
    LONG ChildState(int) const override { return STATE_SYSTEM_READONLY; }
    RECT ChildScreenRect(int index) const override;

private:
    static LRESULT CALLBACK Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR id, DWORD_PTR self);
    void CheckPanel(int panel) const;
    void SetParts();

    TForm& owner_;
    HWND window_;
    std::vector<int> widths_;
    std::vector<std::string> texts_;
    std::vector<std::string> accessibleTexts_;
    StatusFont font_;
    LayerAccessible* object_;
};
