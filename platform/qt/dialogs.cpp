/*
 * Shows a modal message without an icon, captioned with the application's title, or with nothing
 * while Application is null.
 */
#include "platform/dialogs.h"

#include "platform/application.h"
#include "platform/qt/message_box.h"

void ShowMessage(const std::string& text) {
    const std::string caption = Application != nullptr ? Application->Title() : std::string();
    ShowModalBox(QMessageBox::NoIcon, caption, text, nullptr);
}
