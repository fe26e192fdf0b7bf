#pragma once

#include <functional>
#include <memory>
#include <string>

class TForm;

// A key that chooses a menu command from anywhere in its window while no
// box or menu is open, shown beside the item's caption as the platform
// shows shortcuts.
enum class TShortCut { None, F1, F2 };

// The key's name as menus show it ("F2"); empty for none.
std::string ShortCutText(TShortCut shortCut);

// A form's menu bar. Its items are the TMenuItems created on it.
class TMainMenu {
public:
    explicit TMainMenu(TForm& owner);
    ~TMainMenu();
    TMainMenu(const TMainMenu&) = delete;
    TMainMenu& operator=(const TMainMenu&) = delete;

    // The window system's menu bar, defined by the backend.
    class Native;
    Native& GetNative() const { return *native_; }

private:
    std::unique_ptr<Native> native_;
};

// One item of a menu. An item that has items of its own opens them as a
// submenu; any other item is a command. An ampersand in the caption marks
// the next letter as the item's keyboard accelerator.
class TMenuItem {
public:
    // The next item of the menu bar.
    explicit TMenuItem(TMainMenu& menu);
    // The next item of `parent`'s submenu.
    explicit TMenuItem(TMenuItem& parent);
    ~TMenuItem();
    TMenuItem(const TMenuItem&) = delete;
    TMenuItem& operator=(const TMenuItem&) = delete;

    std::string Caption() const;
    void SetCaption(const std::string& caption);

    // A checked item shows a check mark; choosing an item does not change it.
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);

    // The key that chooses the item; none until set.
    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut shortCut);

    // Runs OnClick, as choosing the item does.
    void Click();
    std::function<void()> OnClick;

    // The window system's side of the item, defined by the backend.
    class Native;
    Native& GetNative() const { return *native_; }

private:
    std::unique_ptr<Native> native_;
    bool checked_ = false;
    TShortCut shortCut_ = TShortCut::None;
};
