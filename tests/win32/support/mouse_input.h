#pragma once

#include "message_pump.h"
#include "platform/form.h"
#include "platform/win32/dpi.h"
#include "platform/win32/windows_api.h"
#include "win32_native.h"

// Mouse actions at a point of a shown form's client area (logical pixels),
// sent as input of the mouse: the system delivers them to the window under
// the point, as it does a player's. Each returns once the input has been
// handled.

inline void MoveMouseTo(const TForm& form, int x, int y) {
    const POINT origin = ClientOrigin(form);
    const UINT dpi = form.GetNative().Dpi();
    SetCursorPos(origin.x + DeviceFromLogical(x, dpi), origin.y + DeviceFromLogical(y, dpi));
}

inline void SendButton(TMouseButton button, bool down) {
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
    ProcessMessagesUntil([] { return GetQueueStatus(QS_MOUSEBUTTON) == 0; });
    SettleMessages();
}

inline void PressAt(const TForm& form, TMouseButton button, int x, int y) {
    MoveMouseTo(form, x, y);
    SendButton(button, true);
}

inline void ReleaseAt(const TForm& form, TMouseButton button, int x, int y) {
    MoveMouseTo(form, x, y);
    SendButton(button, false);
}

inline void ClickAt(const TForm& form, TMouseButton button, int x, int y) {
    PressAt(form, button, x, y);
    ReleaseAt(form, button, x, y);
}
