/*
 * Converts in two passes: the first call measures the result, the second fills a string of that
 * length.
 */
#include "platform/win32/utf16.h"

#include "platform/win32/windows_api.h"

std::wstring Utf16FromUtf8(std::string_view text) {
    // Both Windows functions fail on a size of 0, so an empty text is answered here.
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    // With the size given, no terminating null is counted: the two bytes C3 A9 give a length of 1.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring result(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, result.data(), length);
    return result;
}

std::string Utf8FromUtf16(std::wstring_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, result.data(), length, nullptr, nullptr);
    return result;
}
