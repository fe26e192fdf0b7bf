#pragma once

#include <QPointer>

#include "platform/menu.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

class TMainMenu::Native {
public:
    QPointer<QMenuBar> bar;
};

// A menu item is a Qt action in its container (the menu bar or the parent's
// submenu); an item with items of its own gets a submenu when the first one
// is added.
class TMenuItem::Native {
public:
    // The form's window, parent of the item's Qt objects.
    QWidget* owner = nullptr;
    QPointer<QAction> action;
    QPointer<QMenu> submenu;

    QMenu* Submenu();
};
