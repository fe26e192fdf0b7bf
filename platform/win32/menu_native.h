#pragma once

#include <string>
#include <unordered_map>

#include "platform/menu.h"
#include "platform/win32/windows_api.h"

// The form's menu bar, and the command identifiers by which WM_COMMAND
// names its items.
class TMainMenu::Native {
public:
    explicit Native(TForm& owner);
    ~Native();
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    HMENU Bar() const { return bar_; }
    // A command identifier for `item`, free until RemoveCommand.
    UINT AddCommand(TMenuItem& item);
    void RemoveCommand(UINT id);
    // The item with this identifier was chosen.
    void Choose(UINT id);
    // Chooses the command whose shortcut this is; false when none has it.
    bool ChooseByShortCut(TShortCut shortCut);
    // Shows a change of the items: the bar is drawn again, and the window
    // keeps its client size should the bar now take another line.
    void Changed();

private:
    TForm& owner_;
    HMENU bar_;
    std::unordered_map<UINT, TMenuItem*> commands_;
    UINT nextId_ = 1;
};

// An item of a menu (the bar or a submenu), found in it by its item data.
class TMenuItem::Native {
public:
    Native(TMainMenu::Native& menu, HMENU container, TMenuItem& item);
    ~Native();
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    HMENU Container() const { return container_; }
    // The item's place in its menu, -1 once that menu is gone.
    int Position() const;
    // The item's submenu, made on first use: the item then opens it.
    HMENU Submenu();
    TMainMenu::Native& Menu() const { return menu_; }
    // Shows a change of the item. Only the bar is on the screen all the
    // time; a submenu is laid out afresh each time it opens.
    void Changed() const;
    // Shows the caption with the item's shortcut beside it.
    void ShowText(TShortCut shortCut);

    std::string caption;

private:
    TMainMenu::Native& menu_;
    HMENU container_;
    UINT id_;
    HMENU submenu_ = nullptr;
};
