#include "window_test_support.h"

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/back_buffer.h"
#include "platform/win32/dpi.h"
#include "platform/win32/utf16.h"
#include "platform/win32/windows_api.h"
#include "win32_native.h"

// The window tests' view of the window system on Windows: the messages run
// through a loop of PeekMessage, the mouse through SendInput, as a player's
// input comes.

namespace {

constexpr auto kHangGuard = std::chrono::seconds(60);

// Dispatches the messages that are waiting, as the program's loop would.
void DispatchWaitingMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// The first device pixel at `dpi` of the logical pixel `logical` (from 0 on):
// at 125 % logical pixel 41 covers device pixels 51.25 to 52.5, so 52.
int FirstDevicePixel(int logical, UINT dpi) {
    return static_cast<int>((static_cast<long long>(logical) * dpi + kLogicalDpi - 1) /
                            kLogicalDpi);
}

// A picture in device pixels read in client pixels of the form: the device
// pixel at the top left of each.
PixelGrid ClientPixels(const TForm& form, const BackBuffer& picture) {
    const UINT dpi = form.GetNative().Dpi();
    std::vector<TColor> pixels;
    pixels.reserve(static_cast<std::size_t>(form.ClientWidth() * form.ClientHeight()));
    picture.FinishGdiDrawing();
    for (int y = 0; y < form.ClientHeight(); ++y) {
        const std::uint32_t* row = picture.Row(FirstDevicePixel(y, dpi));
        for (int x = 0; x < form.ClientWidth(); ++x) {
            pixels.push_back(ColorOfDibPixel(row[FirstDevicePixel(x, dpi)]));
        }
    }
    return PixelGrid(form.ClientWidth(), form.ClientHeight(), std::move(pixels));
}

void MoveMouseTo(const TForm& form, int x, int y) {
    const POINT origin = ClientOrigin(form);
    const UINT dpi = form.GetNative().Dpi();
    SetCursorPos(origin.x + FirstDevicePixel(x, dpi), origin.y + FirstDevicePixel(y, dpi));
}

// Sends the button's input and waits until the window has handled it.
void SendButton(TMouseButton button, bool down) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    switch (button) {
        case TMouseButton::mbLeft:
            input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
            break;
        case TMouseButton::mbRight:
            input.mi.dwFlags = down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP;
            break;
        case TMouseButton::mbMiddle:
            input.mi.dwFlags = down ? MOUSEEVENTF_MIDDLEDOWN : MOUSEEVENTF_MIDDLEUP;
            break;
    }
    SendInput(1, &input, sizeof(input));
    ProcessEventsUntil([] { return GetQueueStatus(QS_MOUSEBUTTON) == 0; });
    SettleEvents();
}

// The virtual key of `key`, and whether the keyboard sends it as an
// extended key (the arrows, Home and End off the keypad).
std::pair<WORD, bool> VirtualKey(TKey key) {
    switch (key) {
        case TKey::Left:
            return {VK_LEFT, true};
        case TKey::Right:
            return {VK_RIGHT, true};
        case TKey::Up:
            return {VK_UP, true};
        case TKey::Down:
            return {VK_DOWN, true};
        case TKey::Home:
            return {VK_HOME, true};
        case TKey::End:
            return {VK_END, true};
        case TKey::Enter:
            return {VK_RETURN, false};
        case TKey::Space:
            return {VK_SPACE, false};
    }
    return {0, false};
}

// The step RunSoon runs, from a thread timer of one tick.
std::function<void()> pendingStep;

void CALLBACK RunPendingStep(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    pendingStep();
}

}  // namespace

bool ProcessEventsUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kHangGuard;
    for (;;) {
        DispatchWaitingMessages();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

void SettleEvents() {
    for (int pass = 0; pass < 3; ++pass) DispatchWaitingMessages();
}

void RunSoon(std::function<void()> step) {
    pendingStep = std::move(step);
    SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &RunPendingStep);
}

bool ShowAndWait(TForm& form) {
    form.Show();
    const HWND window = WindowOf(form);
    const bool painted = ProcessEventsUntil(
        [window] { return IsWindowVisible(window) && !GetUpdateRect(window, nullptr, FALSE); });
    SettleEvents();
    return painted;
}

// Child windows (the status bar) are not clipped away: their pixels count.
PixelGrid GrabScreen(const TForm& form) {
    const HWND window = WindowOf(form);
    RECT client{};
    GetClientRect(window, &client);
    BackBuffer screen;
    screen.Resize(client.right, client.bottom);
    const HDC dc = GetDCEx(window, nullptr, DCX_CACHE);
    BitBlt(screen.Dc(), 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    ReleaseDC(window, dc);
    return ClientPixels(form, screen);
}

PixelGrid GrabPicture(const TForm& form) {
    return ClientPixels(form, PictureOf(form));
}

PixelGrid GrabDevicePicture(const TForm& form) {
    const BackBuffer& picture = PictureOf(form);
    picture.FinishGdiDrawing();
    std::vector<TColor> pixels;
    pixels.reserve(static_cast<std::size_t>(picture.Width() * picture.Height()));
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) pixels.push_back(picture.PixelAt(x, y));
    }
    return PixelGrid(picture.Width(), picture.Height(), std::move(pixels));
}

void PressAt(const TForm& form, TMouseButton button, int x, int y) {
    MoveMouseTo(form, x, y);
    SendButton(button, true);
}

void ReleaseAt(const TForm& form, TMouseButton button, int x, int y) {
    MoveMouseTo(form, x, y);
    SendButton(button, false);
}

void ClickAt(const TForm& form, TMouseButton button, int x, int y) {
    PressAt(form, button, x, y);
    ReleaseAt(form, button, x, y);
}

void PressKey(const TForm& form, TKey key) {
    const HWND window = WindowOf(form);
    if (GetFocus() != window) {
        SetForegroundWindow(window);
        SetFocus(window);
    }
    const auto [virtualKey, extended] = VirtualKey(key);
    INPUT inputs[2]{};
    for (INPUT& input : inputs) {
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = virtualKey;
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
        input.ki.dwFlags = extended ? KEYEVENTF_EXTENDEDKEY : 0;
    }
    inputs[1].ki.dwFlags |= KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof(INPUT));
    ProcessEventsUntil([] { return GetQueueStatus(QS_KEY) == 0; });
    SettleEvents();
}

void PressShortCut(const TForm& form, TShortCut shortCut) {
    const HWND window = WindowOf(form);
    if (GetFocus() != window) {
        SetForegroundWindow(window);
        SetFocus(window);
    }
    const WORD virtualKey = shortCut == TShortCut::F1 ? VK_F1 : VK_F2;
    INPUT inputs[2]{};
    for (INPUT& input : inputs) {
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = virtualKey;
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    }
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof(INPUT));
    ProcessEventsUntil([] { return GetQueueStatus(QS_KEY) == 0; });
    SettleEvents();
}

// What follows the tab of the item's text in its menu.
std::string ShownShortCut(const TMenuItem& item) {
    wchar_t text[128] = {};
    GetMenuStringW(ContainerOf(item), PositionOf(item), text, 128, MF_BYPOSITION);
    const std::string shown = Utf8FromUtf16(text);
    const std::size_t tab = shown.find('\t');
    return tab == std::string::npos ? std::string() : shown.substr(tab + 1);
}

// The form's window is its client area's only control that takes the focus.
bool ClientAreaHasKeyboardFocus(const TForm& form) {
    return GetFocus() == WindowOf(form);
}

// The menu sends the window a WM_COMMAND with the item's identifier.
void Choose(const TForm& form, const TMenuItem& item) {
    SendMessageW(WindowOf(form), WM_COMMAND,
                 GetMenuItemID(ContainerOf(item), static_cast<int>(PositionOf(item))), 0);
}

void AskToCloseAsTheWindowSystemDoes(const TForm& form) {
    PostMessageW(WindowOf(form), WM_CLOSE, 0, 0);
}

void PaintAsTheWindowSystemAsks(const TForm& form) {
    InvalidateRect(WindowOf(form), nullptr, FALSE);
    UpdateWindow(WindowOf(form));
}

void MinimizeWindow(const TForm& form) {
    ShowWindow(WindowOf(form), SW_MINIMIZE);
    SettleEvents();
}

void RestoreWindow(const TForm& form) {
    ShowWindow(WindowOf(form), SW_RESTORE);
    SettleEvents();
}

int PresentedFrames(const TForm& form) {
    return form.GetNative().PresentedFrames();
}

int DesktopLeft() {
    return GetSystemMetrics(SM_XVIRTUALSCREEN);
}

int DesktopTop() {
    return GetSystemMetrics(SM_YVIRTUALSCREEN);
}
