/*
 * Runs menu commands under the handler guard and turns shortcut keys into text.
 */
#include "platform/menu.h"

#include "platform/handler_guard.h"

void TMenuItem::Click() {
    if (OnClick) RunHandler(OnClick);
}

std::string ShortCutText(TShortCut shortCut) {
    switch (shortCut) {
        case TShortCut::None:
            return {};
        case TShortCut::F1:
            return "F1";
        case TShortCut::F2:
            return "F2";
    }
    // Reached only for a value that names no enumerator.
    return {};
}
