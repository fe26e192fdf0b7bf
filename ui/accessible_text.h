#pragma once

#include <string>

// A text shown on the window as a screen reader should read it: without the
// blanks around it, and with a word spaced out letter by letter for looks
// (" П о б е д а !!!") read as the word ("Победа !!!").
std::string AccessibleText(const std::string& shown);
