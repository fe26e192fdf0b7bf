/*
 * Holds the window handling that does not depend on the window's type: registering classes,
 * creating windows and reporting exceptions caught at a window procedure. `self` travels through
 * CreateWindowExW to WM_NCCREATE, where NativeWindow's procedure stores it, so it must point to
 * the Derived object that procedure expects.
 */
#include "platform/win32/native_window.h"

#include <cstdio>

#include "platform/application.h"
#include "platform/win32/windows_error.h"

void ReportEscapedException(const std::exception& error) noexcept {
    // This function is noexcept, so an exception from showing the box must be stopped here or it
    // would end the program.
    try {
        if (Application != nullptr) {
            Application->ShowException(error);
            return;
        }
    } catch (...) {
        // The box itself failed; the line below still says what happened.
    }
    std::fprintf(stderr, "orlena: %s\n", error.what());
    std::fflush(stderr);
}

void RegisterWindowClass(const wchar_t* className, WNDPROC procedure, HICON icon, HICON smallIcon) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof(existing);
    // A second call with the same name changes nothing, even if it brings another procedure or
    // other icons.
    if (GetClassInfoExW(instance, className, &existing)) return;

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.hIconSm = smallIcon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // No background brush: the window paints every pixel of its client area.
    windowClass.lpszClassName = className;
    if (RegisterClassExW(&windowClass) == 0) ThrowWindowsError("Cannot register a window class");
}

HWND CreateLayerWindow(const wchar_t* className, DWORD style, DWORD exStyle, int width, int height,
                       HWND parent, void* self) {
    const HWND window =
        CreateWindowExW(exStyle, className, L"", style, CW_USEDEFAULT, CW_USEDEFAULT, width, height,
                        parent, nullptr, GetModuleHandleW(nullptr), self);
    if (window == nullptr) ThrowWindowsError("Cannot create a window");
    return window;
}
