#pragma once

#include "platform/application.h"
#include "platform/win32/windows_api.h"

// The Windows side of the application: whether its message loop runs, and
// the window that modal boxes belong to.
class TApplication::Native {
public:
    explicit Native(TApplication& owner) : owner_(owner) {}

    // The main form's window while it is shown, else none.
    HWND ActiveOwner() const;

    bool loopRunning = false;
    // The shell's handlers for documents may be COM objects.
    bool comInitialized = false;

private:
    TApplication& owner_;
};
