/*
 * Hands each WM_TIMER to the timer it belongs to. Start records the timer under its id,
 * HandleMessage looks the id up and calls Tick, and Stop removes the entry.
 */
#include "platform/win32/timer_window.h"

#include "platform/win32/windows_error.h"

namespace {

constexpr wchar_t kTimerWindowClassName[] = L"OrlenaTimers";

}  // namespace

TimerWindow& TimerWindow::Instance() {
    static TimerWindow window;
    return window;
}

TimerWindow::TimerWindow() {
    RegisterWindowClass(kTimerWindowClassName, &TimerWindow::Procedure);
    Create(kTimerWindowClassName, 0, 0, 0, 0, HWND_MESSAGE);
}

void TimerWindow::Start(UINT_PTR id, UINT interval, TTimer::Native& timer) {
    if (SetTimer(Handle(), id, interval, nullptr) == 0) ThrowWindowsError("Cannot start a timer");
    // Reached only when SetTimer succeeded, so a failed first start leaves no entry behind.
    timers_[id] = &timer;
}

void TimerWindow::Stop(UINT_PTR id) {
    // Also takes back a tick already queued.
    KillTimer(Handle(), id);
    timers_.erase(id);
}

LRESULT TimerWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER) {
        // A tick whose id has no entry is dropped.
        if (const auto found = timers_.find(wParam); found != timers_.end()) {
            found->second->Tick();
        }
        return 0;
    }
    return DefaultHandling(message, wParam, lParam);
}
