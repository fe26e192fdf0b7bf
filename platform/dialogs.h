#pragma once

#include <string>

// A modal box centred on the screen: the application title as caption, the
// text, one OK button and no icon. Returns once the player has closed it.
void ShowMessage(const std::string& text);
