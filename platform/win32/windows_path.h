#pragma once

#include <string>

// A path as the program gives it (UTF-8, with '/' or '\' between its parts)
// in the form Windows takes: UTF-16 with '\' only.
std::wstring WindowsPath(const std::string& path);
