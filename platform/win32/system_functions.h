#pragma once

#include "platform/win32/windows_api.h"

// A function of a system DLL that older Windows versions lack, looked up at
// run time so that the program starts on Windows 7; nullptr where it is
// missing. `Function` is the function's type, WINAPI included.
template <typename Function>
Function* SystemFunction(const wchar_t* module, const char* name) {
    const HMODULE handle = GetModuleHandleW(module);
    if (handle == nullptr) return nullptr;
    // Through the generic function pointer type, which converts to any other
    // without a warning.
    const auto generic = reinterpret_cast<void (*)()>(GetProcAddress(handle, name));
    return reinterpret_cast<Function*>(generic);
}
