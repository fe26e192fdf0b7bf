/*
 * Finds the folder of the running program and tests for files, with UTF-8 paths outside and wide
 * Windows calls inside.
 */
#include "platform/files.h"

#include "platform/win32/utf16.h"
#include "platform/win32/windows_api.h"
#include "platform/win32/windows_path.h"

std::string ApplicationFolder() {
    // The buffer grows until the whole path fits: paths may be longer than MAX_PATH.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        // A result that fills the buffer means the path was cut off; a shorter one is its length
        // without the terminator.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t separator = path.find_last_of(L"\\/");
    // The folder carries no trailing separator.
    path.resize(separator == std::wstring::npos ? 0 : separator);
    return Utf8FromUtf16(path);
}

bool FileExists(const std::string& path) {
    if (path.empty()) return false;
    const DWORD attributes = GetFileAttributesW(WindowsPath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}
