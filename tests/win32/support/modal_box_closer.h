#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/utf16.h"
#include "platform/win32/windows_api.h"

// What a modal message box showed before it was closed.
struct SeenBox {
    std::string caption;
    std::string text;
    bool icon = false;
    int buttonCount = 0;
    HWND owner = nullptr;
    RECT bounds{};
};

// While it lives, closes every message box of this thread that opens, with
// its OK button, as a player would, after noting what the box showed. It
// looks on a thread timer, whose ticks the box's own message loop
// dispatches. `onBox` runs while each box is still open, just before it is
// closed; with `closeWhen`, a box stays open until that holds. One closer at
// a time.
class ModalBoxCloser {
public:
    explicit ModalBoxCloser(std::function<void(const SeenBox&)> onBox = {})
        : onBox_(std::move(onBox)) {
        active_ = this;
        timer_ = SetTimer(nullptr, 0, 5, &ModalBoxCloser::Poll);
    }
    ~ModalBoxCloser() {
        KillTimer(nullptr, timer_);
        active_ = nullptr;
    }
    ModalBoxCloser(const ModalBoxCloser&) = delete;
    ModalBoxCloser& operator=(const ModalBoxCloser&) = delete;

    const std::vector<SeenBox>& boxes() const { return boxes_; }

    void CloseWhen(std::function<bool()> ready) { ready_ = std::move(ready); }

    // True while a message box of this thread is open.
    static bool BoxOpen() {
        bool open = false;
        EnumThreadWindows(GetCurrentThreadId(), &NoteBox, reinterpret_cast<LPARAM>(&open));
        return open;
    }

private:
    static void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD) {
        if (active_ != nullptr) EnumThreadWindows(GetCurrentThreadId(), &CloseIfBox, 0);
    }

    static std::wstring ClassOf(HWND window) {
        wchar_t name[64] = {};
        GetClassNameW(window, name, 64);
        return name;
    }

    static std::string TextOf(HWND window) {
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(
            GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
        return Utf8FromUtf16(text);
    }

    // Notes a control of the box: its text, its icon, its buttons.
    static BOOL CALLBACK NoteControl(HWND control, LPARAM seenBox) {
        SeenBox& seen = *reinterpret_cast<SeenBox*>(seenBox);
        if (!IsWindowVisible(control)) return TRUE;
        const std::wstring name = ClassOf(control);
        if (name == L"Button") {
            ++seen.buttonCount;
        } else if (name == L"Static") {
            const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
            if ((style & SS_TYPEMASK) == SS_ICON) {
                seen.icon = seen.icon || SendMessageW(control, STM_GETICON, 0, 0) != 0;
            } else {
                seen.text += TextOf(control);
            }
        }
        return TRUE;
    }

    static bool IsBox(HWND window) {
        return ClassOf(window) == L"#32770" && IsWindowVisible(window);
    }

    static BOOL CALLBACK NoteBox(HWND window, LPARAM open) {
        if (IsBox(window)) *reinterpret_cast<bool*>(open) = true;
        return TRUE;
    }

    static BOOL CALLBACK CloseIfBox(HWND window, LPARAM) {
        if (!IsBox(window)) return TRUE;
        ModalBoxCloser& closer = *active_;
        if (closer.ready_ && !closer.ready_()) return TRUE;
        SeenBox seen;
        seen.caption = TextOf(window);
        seen.owner = GetWindow(window, GW_OWNER);
        GetWindowRect(window, &seen.bounds);
        EnumChildWindows(window, &NoteControl, reinterpret_cast<LPARAM>(&seen));
        closer.boxes_.push_back(seen);
        if (closer.onBox_) closer.onBox_(seen);
        // The OK button's command, as a click on it sends.
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(1, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(window, 1)));
        return TRUE;
    }

    static inline ModalBoxCloser* active_ = nullptr;
    UINT_PTR timer_ = 0;
    std::vector<SeenBox> boxes_;
    std::function<void(const SeenBox&)> onBox_;
    std::function<bool()> ready_;
};
