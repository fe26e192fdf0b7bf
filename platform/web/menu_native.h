#pragma once

#include <string>

#include "platform/menu.h"

class TForm;

class TMainMenu::Native {
public:
    explicit Native(TForm& owner) : form(owner) {}

    TForm& form;
};

// A menu item is an element of the page's menu bar or of its parent's menu.
class TMenuItem::Native {
public:
    explicit Native(TForm& owner) : form(owner) {}

    TForm& form;
    std::string caption;
    // An item that has been given a check state is one of a group of which
    // one is chosen (the card backs): the page shows it as a radio item.
    bool checkable = false;
};
