#include "platform/win32/windows_path.h"

#include <algorithm>

#include "platform/win32/utf16.h"

std::wstring WindowsPath(const std::string& path) {
    std::wstring result = Utf16FromUtf8(path);
    std::replace(result.begin(), result.end(), L'/', L'\\');
    return result;
}
