#pragma once

#include <string>

#include "platform/status_bar.h"
#include "platform/win32/form_native.h"
#include "platform/win32/layer_accessible.h"
#include "platform/win32/layer_font.h"
#include "platform/win32/windows_api.h"

// The common-controls status bar, a child window over the bottom rows of
// the form's client area that the form lays out: CCS_NORESIZE and
// CCS_NOPARENTALIGN keep the control from sizing and placing itself.
//
// To assistive technology it is a status bar whose children are the panels'
// texts, each as a screen reader should read it: the control's own MSAA
// object would read what the panel shows.
class TStatusBar::Native final : public ClientControl, public AccessibleSource {
public:
    explicit Native(const TStatusBar& bar);
    ~Native();
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    HWND Handle() const { return window_; }
    void LayOut() override;

    // Gives the control the panels' right edges.
    void SetParts();
    // Shows panel `panel`'s text, or tells screen readers that it reads
    // otherwise now.
    void ShowText(int panel);
    void ReadsAnew(int panel);

    // AccessibleSource
    HWND Window() const override { return window_; }
    std::wstring Name() const override { return {}; }
    LONG Role() const override { return ROLE_SYSTEM_STATUSBAR; }
    LONG State() const override { return STATE_SYSTEM_READONLY; }
    RECT ScreenRect() const override;
    int ChildCount() const override { return bar_.PanelCount(); }
    std::wstring ChildName(int index) const override;
    LONG ChildRole(int) const override { return ROLE_SYSTEM_STATICTEXT; }
    LONG ChildState(int) const override { return STATE_SYSTEM_READONLY; }
    RECT ChildScreenRect(int index) const override;

private:
    static LRESULT CALLBACK Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR id, DWORD_PTR self);

    const TStatusBar& bar_;
    HWND window_;
    StatusFont font_;
    LayerAccessible* object_;
};
