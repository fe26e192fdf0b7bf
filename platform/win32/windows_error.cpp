/*
 * Reports a failed Windows call as an Exception.
 */
#include "platform/win32/windows_error.h"

#include "platform/exception.h"
#include "platform/win32/windows_api.h"

void ThrowWindowsError(const std::string& what) {
    // Read first, as building the message could change it.
    const DWORD code = GetLastError();
    throw Exception(what + " (Windows error " + std::to_string(code) + ").");
}
