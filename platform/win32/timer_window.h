#pragma once

#include <unordered_map>

#include "platform/timer.h"
#include "platform/win32/native_window.h"
#include "platform/win32/timer_native.h"
#include "platform/win32/windows_api.h"

// The layer's hidden message-only window that owns the Windows timers of all
// TTimers, one each, and runs their OnTimer on WM_TIMER. Its messages come
// through every message loop of the thread, modal boxes' included.
class TimerWindow final : public NativeWindow<TimerWindow> {
public:
    // The one window, made on first use.
    static TimerWindow& Instance();

    // Starts, or starts afresh, timer `id`: a tick every `interval` ms.
    void Start(UINT_PTR id, UINT interval, TTimer::Native& timer);
    void Stop(UINT_PTR id);
    // A timer identifier that no other TTimer has.
    UINT_PTR NewId() { return nextId_++; }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    TimerWindow();

    std::unordered_map<UINT_PTR, TTimer::Native*> timers_;
    UINT_PTR nextId_ = 1;
};
