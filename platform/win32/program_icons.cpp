/*
 * Loads the program's icon from its resources at the sizes a DPI calls for, either owned by a
 * ProgramIcons or shared for a window class.
 */
#include "platform/win32/program_icons.h"

#include "platform/win32/dpi.h"
#include "resources/win32/resource_ids.h"

namespace {

HICON LoadProgramIcon(int size, UINT flags) {
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr),
                                         MAKEINTRESOURCEW(ORLENA_IDI_PROGRAM), IMAGE_ICON, size,
                                         size, flags));
}

}  // namespace

void ProgramIcons::SetOn(HWND window, UINT dpi) {
    Icon large(LoadProgramIcon(SystemMetricForDpi(SM_CXICON, dpi), 0));
    Icon small(LoadProgramIcon(SystemMetricForDpi(SM_CXSMICON, dpi), 0));
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(large.get()));
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small.get()));
    // These assignments destroy the old icons, so they come after the messages that make the
    // window use the new ones.
    large_ = std::move(large);
    small_ = std::move(small);
}

// The caller must not destroy the icon, since it is a shared one.
HICON ClassIcon(bool small) {
    // Shared: Windows keeps the icon for the life of the program.
    const int size = GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON);
    return LoadProgramIcon(size, LR_SHARED);
}
