/*
 * Shows a message box from UTF-8 texts, adding the error icon or task modality to its flags where
 * the arguments call for them.
 */
#include "platform/win32/message_box.h"

#include "platform/application.h"
#include "platform/win32/utf16.h"

void ShowModalBox(HWND owner, const std::string& caption, const std::string& text, BoxIcon icon) {
    UINT flags = MB_OK;
    if (icon == BoxIcon::Error) flags |= MB_ICONERROR;
    if (owner == nullptr) flags |= MB_TASKMODAL;
    ::MessageBoxW(owner, Utf16FromUtf8(text).c_str(), Utf16FromUtf8(caption).c_str(), flags);
}
