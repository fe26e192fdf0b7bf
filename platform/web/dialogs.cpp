/*
 * Shows a message box on the page under the application's title, or an empty caption while there
 * is no application.
 */
#include "platform/dialogs.h"

#include "platform/application.h"
#include "platform/web/page.h"

void ShowMessage(const std::string& text) {
    const std::string caption = Application != nullptr ? Application->Title() : std::string();
    orlena_show_box(caption.c_str(), text.c_str(), 0);
}
