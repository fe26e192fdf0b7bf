#pragma once

#include <chrono>
#include <functional>

#include "platform/form.h"
#include "platform/win32/windows_api.h"
#include "win32_native.h"

// Dispatches the messages that are waiting, as the program's loop would.
inline void DispatchWaitingMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Dispatches messages until `done` holds; false if it did not within five
// seconds, a bound that only a fault reaches.
inline bool ProcessMessagesUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        DispatchWaitingMessages();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// Lets everything already asked for happen: posted messages, the paints
// they cause and the messages those post in turn.
inline void SettleMessages() {
    for (int pass = 0; pass < 3; ++pass) DispatchWaitingMessages();
}

// Shows the form and waits until its window has been painted.
inline bool ShowAndWait(TForm& form) {
    form.Show();
    const HWND window = WindowOf(form);
    const bool painted = ProcessMessagesUntil(
        [window] { return IsWindowVisible(window) && !GetUpdateRect(window, nullptr, FALSE); });
    SettleMessages();
    return painted;
}
