#pragma once

#include <string>
#include <string_view>

// The layer speaks UTF-8 to the program and UTF-16 to Windows; these two are
// the only places where a text changes from one to the other. Invalid
// sequences become U+FFFD.
std::wstring Utf16FromUtf8(std::string_view text);
std::string Utf8FromUtf16(std::wstring_view text);
