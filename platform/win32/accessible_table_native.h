#pragma once

#include <string>

#include "platform/accessible_table.h"
#include "platform/win32/layer_accessible.h"
#include "platform/win32/windows_api.h"

// The accessible table of a form on Windows: the form's client area as MSAA
// sees it (OBJID_CLIENT), a list whose children are the items, by child id;
// events by NotifyWinEvent. Announcements go to UI Automation's notification
// event where Windows has it (Windows 10 1709 on); elsewhere the focused
// item's description changes to the announcement.
class TAccessibleTable::Native final : public AccessibleSource {
public:
    Native(TAccessibleTable& table, TForm& owner);
    ~Native();
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    // The answer to the form's WM_GETOBJECT for OBJID_CLIENT.
    LRESULT Answer(WPARAM wParam) { return object_->Answer(wParam); }

    void ItemsChanged() const;
    void ItemRenamed(int index) const;
    // The focused item, while the window has the keyboard focus.
    void FocusMoved() const;
    void Speak(const std::string& text);

    // AccessibleSource
    HWND Window() const override;
    std::wstring Name() const override;
    LONG Role() const override { return ROLE_SYSTEM_LIST; }
    LONG State() const override;
    RECT ScreenRect() const override;
    int ChildCount() const override;
    std::wstring ChildName(int index) const override;
    std::wstring ChildDescription(int index) const override;
    LONG ChildRole(int index) const override;
    LONG ChildState(int index) const override;
    RECT ChildScreenRect(int index) const override;
    std::wstring ChildDefaultAction(int index) const override;
    int FocusedChild() const override;
    bool DoChildDefaultAction(int index) override;
    bool FocusChild(int index) override;

private:
    bool HasKeyboardFocus() const;
    const TAccessibleItem& ItemAt(int index) const;

    TAccessibleTable& table_;
    TForm& owner_;
    LayerAccessible* object_;
    // The last announcement, the description of the item it was made on
    // while that item keeps the focus.
    std::wstring description_;
    int describedId_ = -1;
};
