/*
 * Shows a text in a modal box without an owner, captioned with the application's title if there is
 * one.
 */
#include "platform/dialogs.h"

#include "platform/application.h"
#include "platform/win32/message_box.h"

void ShowMessage(const std::string& text) {
    const std::string caption = Application != nullptr ? Application->Title() : std::string();
    ShowModalBox(nullptr, caption, text, BoxIcon::None);
}
