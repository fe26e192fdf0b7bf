/*
 * Menu items hold their state here and mirror it to page elements: creation registers an item
 * under its parent with the menu's form, and each setter stores its value, then sends the item
 * whole.
 */
#include "platform/menu.h"

#include "platform/form.h"
#include "platform/web/form_native.h"
#include "platform/web/menu_native.h"
#include "platform/web/page.h"

namespace {

void ShowItem(const TMenuItem& item) {
    const TMenuItem::Native& native = item.GetNative();
    orlena_menu_item_update(&item, native.caption.c_str(), native.checkable ? 1 : 0,
                            item.Checked() ? 1 : 0, ShortCutText(item.ShortCut()).c_str());
}

}  // namespace

// Counts the bar's 21 pixels in the form's OuterHeight from now on; the client size stays the
// same.
TMainMenu::TMainMenu(TForm& owner) : native_(std::make_unique<Native>(owner)) {
    owner.GetNative().SetHasMenuBar();
}

TMainMenu::~TMainMenu() = default;

TMenuItem::TMenuItem(TMainMenu& menu) : native_(std::make_unique<Native>(menu.GetNative().form)) {
    orlena_menu_item_create(this, nullptr, &native_->form);
}

TMenuItem::TMenuItem(TMenuItem& parent) : native_(std::make_unique<Native>(parent.native_->form)) {
    orlena_menu_item_create(this, &parent, &native_->form);
}

TMenuItem::~TMenuItem() {
    orlena_menu_item_destroy(this);
}

std::string TMenuItem::Caption() const {
    return native_->caption;
}

void TMenuItem::SetCaption(const std::string& caption) {
    native_->caption = caption;
    ShowItem(*this);
}

// Even false makes the item checkable, and nothing here reverts that: an unchecked member of a
// group still shows as a choice.
void TMenuItem::SetChecked(bool checked) {
    checked_ = checked;
    native_->checkable = true;
    ShowItem(*this);
}

void TMenuItem::SetShortCut(TShortCut shortCut) {
    shortCut_ = shortCut;
    ShowItem(*this);
}
