#pragma once

#include <string>

#include "platform/win32/windows_api.h"

enum class BoxIcon { None, Error };

// A modal Windows message box with one OK button; returns once it has been
// closed. With an owner it belongs to that window; without one it is modal
// for all the program's windows and centred on the screen.
void ShowModalBox(HWND owner, const std::string& caption, const std::string& text, BoxIcon icon);
