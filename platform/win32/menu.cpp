/*
 * Builds a form's menu bar and its items on Win32 menus and brings a chosen command back to its
 * TMenuItem. An item is appended to its container, the bar or its parent's submenu, and registers
 * an identifier with the bar's object; Choose and ChooseByShortCut both go through that one map to
 * Click. Later updates look the item up by the address stored as its item data. Items hold a
 * reference to the bar's object and use it in their destructor, so the TMainMenu must outlive
 * them.
 */
#include "platform/menu.h"

#include "platform/form.h"
#include "platform/win32/form_native.h"
#include "platform/win32/menu_native.h"
#include "platform/win32/utf16.h"
#include "platform/win32/windows_error.h"

namespace {

// WM_COMMAND carries 16 bits of the identifier.
constexpr UINT kLastCommandId = 0xFFFF;

}  // namespace

TMainMenu::Native::Native(TForm& owner) : owner_(owner), bar_(CreateMenu()) {
    if (bar_ == nullptr) ThrowWindowsError("Cannot make the menu bar");
    owner_.GetNative().SetMenu(bar_, this);
}

// The window lets go of the bar before the handle is destroyed, so that it never holds a dead
// menu.
TMainMenu::Native::~Native() {
    owner_.GetNative().SetMenu(nullptr, nullptr);
    DestroyMenu(bar_);
}

// Identifiers run from 1 to 65535 and wrap: 65534 % 65535 + 1 is 65535, and 65535 % 65535 + 1 is
// 1, so 0 is never given out. Identifiers still in use are skipped, and a removed one comes up
// again only after the count has gone round.
UINT TMainMenu::Native::AddCommand(TMenuItem& item) {
    while (commands_.contains(nextId_)) nextId_ = nextId_ % kLastCommandId + 1;
    const UINT id = nextId_;
    nextId_ = nextId_ % kLastCommandId + 1;
    commands_.emplace(id, &item);
    return id;
}

void TMainMenu::Native::RemoveCommand(UINT id) {
    commands_.erase(id);
}

// An identifier whose item has gone meanwhile is ignored.
void TMainMenu::Native::Choose(UINT id) {
    if (const auto found = commands_.find(id); found != commands_.end()) found->second->Click();
}

// When several items share the shortcut, the last one met wins, in an order the unordered map
// leaves open.
bool TMainMenu::Native::ChooseByShortCut(TShortCut shortCut) {
    TMenuItem* chosen = nullptr;
    for (const auto& [id, item] : commands_) {
        if (item->ShortCut() == shortCut) chosen = item;
    }
    // Run outside the loop: a command may change the menu.
    if (chosen == nullptr) return false;
    chosen->Click();
    return true;
}

void TMainMenu::Native::Changed() {
    DrawMenuBar(owner_.GetNative().Handle());
    owner_.GetNative().UpdateWindowSize();
}

TMainMenu::TMainMenu(TForm& owner) : native_(std::make_unique<Native>(owner)) {}

TMainMenu::~TMainMenu() = default;

TMenuItem::Native::Native(TMainMenu::Native& menu, HMENU container, TMenuItem& item)
    : menu_(menu), container_(container), id_(menu.AddCommand(item)) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_ID | MIIM_STRING | MIIM_DATA;
    info.wID = id_;
    info.dwItemData = reinterpret_cast<ULONG_PTR>(this);
    // dwTypeData is a pointer to non-const, so the empty text needs an array of its own.
    wchar_t noCaption[] = L"";
    info.dwTypeData = noCaption;
    if (!InsertMenuItemW(container_, static_cast<UINT>(GetMenuItemCount(container_)), TRUE,
                         &info)) {
        // The destructor does not run for a constructor that throws, so the identifier is given
        // back here; otherwise the map would keep a pointer to an item that was never made.
        menu_.RemoveCommand(id_);
        ThrowWindowsError("Cannot add a menu item");
    }
}

TMenuItem::Native::~Native() {
    const int position = Position();
    // RemoveMenu detaches the item without destroying its submenu, which is why that is destroyed
    // separately. The position is -1 when the parent item went first and took the container with
    // it.
    if (position >= 0) RemoveMenu(container_, static_cast<UINT>(position), MF_BYPOSITION);
    if (submenu_ != nullptr) DestroyMenu(submenu_);
    menu_.RemoveCommand(id_);
    Changed();
}

void TMenuItem::Native::Changed() const {
    if (container_ == menu_.Bar()) menu_.Changed();
}

// Searched anew on each call because places shift: once the item at 0 is removed, the one at 2 is
// at 1. For a destroyed menu the count is -1 and the loop does not run.
int TMenuItem::Native::Position() const {
    const int count = GetMenuItemCount(container_);
    for (int position = 0; position < count; ++position) {
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_DATA;
        if (GetMenuItemInfoW(container_, static_cast<UINT>(position), TRUE, &info) &&
            info.dwItemData == reinterpret_cast<ULONG_PTR>(this)) {
            return position;
        }
    }
    return -1;
}

HMENU TMenuItem::Native::Submenu() {
    if (submenu_ != nullptr) return submenu_;
    submenu_ = CreatePopupMenu();
    if (submenu_ == nullptr) ThrowWindowsError("Cannot make a submenu");
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_SUBMENU;
    info.hSubMenu = submenu_;
    SetMenuItemInfoW(container_, static_cast<UINT>(Position()), TRUE, &info);
    Changed();
    return submenu_;
}

TMenuItem::TMenuItem(TMainMenu& menu)
    : native_(std::make_unique<Native>(menu.GetNative(), menu.GetNative().Bar(), *this)) {
    native_->Changed();
}

// Submenu() runs before the child is inserted, so the first child turns its parent from a command
// into an item that opens a menu.
TMenuItem::TMenuItem(TMenuItem& parent)
    : native_(std::make_unique<Native>(parent.native_->Menu(), parent.native_->Submenu(), *this)) {
    native_->Changed();
}

TMenuItem::~TMenuItem() = default;

std::string TMenuItem::Caption() const {
    return native_->caption;
}

void TMenuItem::SetCaption(const std::string& caption) {
    native_->caption = caption;
    native_->ShowText(shortCut_);
}

void TMenuItem::SetShortCut(TShortCut shortCut) {
    shortCut_ = shortCut;
    native_->ShowText(shortCut_);
}

// The caption, and after a tab the shortcut, which the menu aligns on the
// right as Windows' menus show shortcuts.
void TMenuItem::Native::ShowText(TShortCut shortCut) {
    // A caption "Save" with the shortcut text "Ctrl+S" is shown as "Save", a tab and "Ctrl+S". The
    // caption member stays without the shortcut, so Caption() returns what was set.
    std::string shown = caption;
    if (shortCut != TShortCut::None) {
        shown.push_back('\t');
        shown.append(ShortCutText(shortCut));
    }
    std::wstring text = Utf16FromUtf8(shown);
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STRING;
    info.dwTypeData = text.data();
    SetMenuItemInfoW(container_, static_cast<UINT>(Position()), TRUE, &info);
    Changed();
}

void TMenuItem::SetChecked(bool checked) {
    checked_ = checked;
    // Without MF_BYPOSITION the number would be taken for a command identifier.
    CheckMenuItem(native_->Container(), static_cast<UINT>(native_->Position()),
                  MF_BYPOSITION | (checked ? MF_CHECKED : MF_UNCHECKED));
    native_->Changed();
}
