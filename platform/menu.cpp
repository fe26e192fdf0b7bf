/*
 * Runs a menu item's handler through RunHandler, or does nothing without one.
 */
#include "platform/menu.h"

#include "platform/handler_guard.h"

void TMenuItem::Click() {
    if (OnClick) RunHandler(OnClick);
}
