#pragma once

#include <memory>
#include <type_traits>

#include "platform/win32/windows_api.h"

// The program's icon as a window shows it, loaded for the window's DPI: the
// large one (Alt+Tab) and the small one (the caption), each at the size
// Windows gives those icons at that DPI, taken from the icon file's entry of
// that size where it has one.
class ProgramIcons {
public:
    // Loads both for `dpi` and gives them to `window`; the ones it had
    // before are released once it no longer shows them.
    void SetOn(HWND window, UINT dpi);

private:
    struct IconDeleter {
        void operator()(HICON icon) const { DestroyIcon(icon); }
    };
    using Icon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;

    Icon large_;
    Icon small_;
};

// The icon of the window class: at the system's DPI, shared for the
// program's life.
HICON ClassIcon(bool small);
