#include "platform/win32/windows_path.h"

#include <algorithm>

#include "platform/win32/utf16.h"
#include "platform/win32/windows_api.h"

namespace {

// Whether TEXT comes back unchanged from the ANSI code page: no character
// became the default character, and none a look-alike ("best fit").
bool SurvivesAnsiCodePage(const std::wstring& text) {
    // Where the ANSI code page is UTF-8, every text has its form, and
    // WideCharToMultiByte refuses the default-character flag.
    if (GetACP() == CP_UTF8 || text.empty()) return true;
    const int length = static_cast<int>(text.size());
    BOOL used_default = FALSE;
    const int bytes = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), length,
                                          nullptr, 0, nullptr, &used_default);
    if (bytes <= 0 || used_default) return false;
    std::string ansi(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), length, ansi.data(), bytes,
                        nullptr, &used_default);
    if (used_default) return false;
    const int characters = MultiByteToWideChar(CP_ACP, 0, ansi.data(), bytes, nullptr, 0);
    std::wstring back(static_cast<std::size_t>(characters), L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), bytes, back.data(), characters);
    return back == text;
}

// The short 8.3 form of the existing PATH, or an empty text.
std::wstring ShortPath(const std::wstring& path) {
    const DWORD size = GetShortPathNameW(path.c_str(), nullptr, 0);
    if (size == 0) return {};
    std::wstring result(size, L'\0');
    const DWORD length = GetShortPathNameW(path.c_str(), result.data(), size);
    if (length == 0 || length >= size) return {};
    result.resize(length);
    return result;
}

}  // namespace

std::wstring WindowsPath(const std::string& path) {
    std::wstring result = Utf16FromUtf8(path);
    std::replace(result.begin(), result.end(), L'/', L'\\');
    return result;
}

std::wstring AnsiReadablePath(const std::wstring& path) {
    if (SurvivesAnsiCodePage(path)) return path;
    std::wstring short_path = ShortPath(path);
    return !short_path.empty() && SurvivesAnsiCodePage(short_path) ? short_path : path;
}
