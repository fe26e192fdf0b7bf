#pragma once

#include <exception>
#include <new>

#include "platform/exception.h"
#include "platform/win32/windows_api.h"

// Shows an exception that reached a window procedure in the exception box,
// or on stderr while there is no application object to show it.
void ReportEscapedException(const std::exception& error) noexcept;

// Registers a window class for `procedure` the first time it is asked for;
// the class name is the key.
void RegisterWindowClass(const wchar_t* className, WNDPROC procedure, HICON icon = nullptr,
                         HICON smallIcon = nullptr);

// A window of the layer whose messages go to Derived::HandleMessage(message,
// wParam, lParam). One window procedure per class: it finds the object
// through the pointer stored at WM_NCCREATE, and nothing the handler throws
// unwinds through the system's frames. An Exception or an allocation failure
// is shown and the message counts as handled; anything else is a fault of
// the program, which ends it.
template <typename Derived>
class NativeWindow {
public:
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    HWND Handle() const { return handle_; }

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam,
                                      LPARAM lParam) noexcept {
        Derived* self = nullptr;
        if (message == WM_NCCREATE) {
            self = static_cast<Derived*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            self->handle_ = window;
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        } else {
            self = reinterpret_cast<Derived*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        }
        if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
        try {
            return self->HandleMessage(message, wParam, lParam);
        } catch (const Exception& error) {
            ReportEscapedException(error);
        } catch (const std::bad_alloc& error) {
            ReportEscapedException(error);
        } catch (...) {
            std::terminate();
        }
        return 0;
    }

protected:
    NativeWindow() = default;

    // The object no longer hears its window's messages, and the window goes.
    ~NativeWindow() {
        if (handle_ == nullptr) return;
        SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
        DestroyWindow(handle_);
    }

    // Creates the window of the registered class `className`; the handle is
    // known to HandleMessage from WM_NCCREATE on.
    HWND Create(const wchar_t* className, DWORD style, DWORD exStyle, int width, int height,
                HWND parent);

    LRESULT DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam) const {
        return DefWindowProcW(handle_, message, wParam, lParam);
    }

private:
    HWND handle_ = nullptr;
};

// Creates a window; throws the layer's Exception when Windows refuses.
HWND CreateLayerWindow(const wchar_t* className, DWORD style, DWORD exStyle, int width, int height,
                       HWND parent, void* self);

template <typename Derived>
HWND NativeWindow<Derived>::Create(const wchar_t* className, DWORD style, DWORD exStyle, int width,
                                   int height, HWND parent) {
    return CreateLayerWindow(className, style, exStyle, width, height, parent,
                             static_cast<Derived*>(this));
}
