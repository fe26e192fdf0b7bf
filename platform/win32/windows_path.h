#pragma once

#include <string>

// A path as the program gives it (UTF-8, with '/' or '\' between its parts)
// in the form Windows takes: UTF-16 with '\' only.
std::wstring WindowsPath(const std::string& path);

// PATH in a form that a program reading its command line in the ANSI code
// page gets whole, such as the HTML Help viewer: PATH itself when every
// character has a form in that code page, else its short 8.3 form when that
// one has. PATH unchanged when neither does: the file is missing, or its
// volume keeps no short names.
std::wstring AnsiReadablePath(const std::wstring& path);
