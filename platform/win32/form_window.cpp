#include <algorithm>
#include <optional>
#include <utility>

#include "platform/first_paint_report.h"
#include "platform/form.h"
#include "platform/handler_guard.h"
#include "platform/win32/accessible_table_native.h"
#include "platform/win32/dpi.h"
#include "platform/win32/form_native.h"
#include "platform/win32/gdi_handles.h"
#include "platform/win32/label_native.h"
#include "platform/win32/menu_native.h"
#include "platform/win32/process_clocks.h"
#include "platform/win32/program_icons.h"

namespace {

constexpr wchar_t kFormClassName[] = L"OrlenaForm";
// A caption with the system menu and a minimise box; no sizing frame and no
// maximise box, as the window's size is fixed.
constexpr DWORD kFormStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = 0;

// Posted to the form: show what drawing outside a paint changed; report the
// first paint.
constexpr UINT kFlushMessage = WM_APP + 1;
constexpr UINT kFirstPaintMessage = WM_APP + 2;
// Posted to the form: run the tasks of RunSoon.
constexpr UINT kRunSoonMessage = WM_APP + 3;

// The key of TKey that a virtual key is when pressed without Ctrl or Shift
// (Alt makes a system key, which never comes here), in the keyboard's main
// block. Keys a screen reader takes for itself are none of these: the
// keypad's (the commands of NVDA's and Narrator's desktop layouts), told
// apart by the extended-key bit of the key's flags (which the main block's
// arrows, Home and End carry and its Enter does not), and any key pressed
// while Insert or Caps Lock, a screen reader's modifier, is held down.
std::optional<TKey> ToKey(WPARAM virtualKey, LPARAM flags) {
    if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_SHIFT) < 0) return std::nullopt;
    if (GetKeyState(VK_INSERT) < 0 || GetKeyState(VK_CAPITAL) < 0) return std::nullopt;
    const bool extended = (HIWORD(flags) & KF_EXTENDED) != 0;
    const auto mainBlock = [extended](TKey key) {
        return extended ? std::optional<TKey>(key) : std::nullopt;
    };
    switch (virtualKey) {
        case VK_LEFT:
            return mainBlock(TKey::Left);
        case VK_RIGHT:
            return mainBlock(TKey::Right);
        case VK_UP:
            return mainBlock(TKey::Up);
        case VK_DOWN:
            return mainBlock(TKey::Down);
        case VK_HOME:
            return mainBlock(TKey::Home);
        case VK_END:
            return mainBlock(TKey::End);
        case VK_RETURN:
            return extended ? std::nullopt : std::optional<TKey>(TKey::Enter);
        case VK_SPACE:
            return TKey::Space;
        default:
            return std::nullopt;
    }
}

// The menu shortcut that a virtual key is when pressed without Ctrl or
// Shift. Taken here, F1 never becomes the window system's WM_HELP.
std::optional<TShortCut> ToShortCut(WPARAM virtualKey) {
    if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_SHIFT) < 0) return std::nullopt;
    switch (virtualKey) {
        case VK_F1:
            return TShortCut::F1;
        case VK_F2:
            return TShortCut::F2;
        default:
            return std::nullopt;
    }
}

bool Intersects(const RECT& a, const RECT& b) {
    RECT common;
    return IntersectRect(&common, &a, &b) != FALSE;
}

}  // namespace

void RegisterFormWindowClass() {
    static const bool registered = [] {
        RegisterWindowClass(kFormClassName, &TForm::Native::Procedure, ClassIcon(false),
                            ClassIcon(true));
        return true;
    }();
    (void)registered;
}

TForm::Native::Native(TForm& form) : form_(form), dpi_(kLogicalDpi) {
    RegisterFormWindowClass();
    // Hidden until Show, so that its sizes can be read before it appears.
    Create(kFormClassName, kFormStyle, kFormExStyle, CW_USEDEFAULT, CW_USEDEFAULT, nullptr);
    dpi_ = WindowDpi(Handle());
    icons_.SetOn(Handle(), dpi_);
    // Focus cues stay hidden until the keyboard is used.
    SetFocusCuesShown(false);
}

TForm::Native::~Native() = default;

int TForm::Native::ToDevice(int logical) const {
    return DeviceFromLogical(logical, dpi_);
}

RECT TForm::Native::ClientDeviceRect() const {
    return RECT{0, 0, picture_.Width(), picture_.Height()};
}

SIZE TForm::Native::OuterSizeAt(UINT dpi) const {
    const RECT outer = OuterRectForClient(DeviceFromLogical(form_.ClientWidth(), dpi),
                                          DeviceFromLogical(form_.ClientHeight(), dpi), kFormStyle,
                                          kFormExStyle, GetMenu(Handle()) != nullptr, dpi);
    return SIZE{outer.right - outer.left, outer.bottom - outer.top};
}

void TForm::Native::UpdateWindowSize() {
    const int width = ToDevice(form_.ClientWidth());
    const int height = ToDevice(form_.ClientHeight());
    const HWND window = Handle();
    const SIZE outer = OuterSizeAt(dpi_);
    if (IsIconic(window)) {
        // A minimised window keeps the size it is restored to elsewhere.
        WINDOWPLACEMENT placement{};
        placement.length = sizeof(placement);
        GetWindowPlacement(window, &placement);
        placement.rcNormalPosition.right = placement.rcNormalPosition.left + outer.cx;
        placement.rcNormalPosition.bottom = placement.rcNormalPosition.top + outer.cy;
        SetWindowPlacement(window, &placement);
    } else {
        ResizeWindow(outer.cx, outer.cy);
        // A menu bar that wraps onto a second line, or a frame other than the
        // one computed, shows in the client area the window really got.
        RECT client{};
        GetClientRect(window, &client);
        if (client.right != width || client.bottom != height) {
            ResizeWindow(outerSize_.cx + width - client.right,
                         outerSize_.cy + height - client.bottom);
        }
    }
    if (picture_.Width() != width || picture_.Height() != height || !picture_.Dc()) {
        picture_.Resize(width, height);
        // Until the next paint, drawing outside a paint lands on the form colour.
        FillSolid(picture_.Dc(), ClientDeviceRect(), form_.Color());
        immediateArea_ = RECT{};
        Invalidate();
    }
    for (ClientControl* control : controls_) control->LayOut();
}

void TForm::Native::ResizeWindow(int width, int height) {
    outerSize_ = SIZE{width, height};
    SetWindowPos(Handle(), nullptr, 0, 0, width, height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::Native::OnGetMinMaxInfo(MINMAXINFO& limits) const {
    // The window has the size of its client area, also where that exceeds
    // the screen, as it may at a high DPI.
    limits.ptMaxTrackSize.x = std::max(limits.ptMaxTrackSize.x, outerSize_.cx);
    limits.ptMaxTrackSize.y = std::max(limits.ptMaxTrackSize.y, outerSize_.cy);
}

HDC TForm::Native::DrawingDc(const RECT& area) {
    if (!cycle_.Painting()) {
        RECT changed{};
        const RECT all = ClientDeviceRect();
        if (IntersectRect(&changed, &area, &all)) {
            UnionRect(&immediateArea_, &immediateArea_, &changed);
        }
        if (!flushPosted_) flushPosted_ = PostMessageW(Handle(), kFlushMessage, 0, 0) != FALSE;
    }
    return picture_.Dc();
}

void TForm::Native::Invalidate() {
    InvalidateRect(Handle(), nullptr, FALSE);
}

void TForm::Native::RenderFrame() {
    cycle_.Paint(
        [this] {
            immediateArea_ = RECT{};
            FillSolid(picture_.Dc(), ClientDeviceRect(), form_.Color());
        },
        form_.OnPaint);
}

bool TForm::Native::Dormant() const {
    return cycle_.Dormant(minimised_);
}

void TForm::Native::RepaintNow() {
    if (!IsWindowVisible(Handle())) return;
    // Nobody sees a minimised window: the paint on its restore shows the state then.
    if (IsIconic(Handle())) {
        Invalidate();
        return;
    }
    PaintWhole();
}

void TForm::Native::PaintWhole() {
    // Whatever the system meant to paint is painted here: the whole picture,
    // rendered afresh and shown all at once.
    ValidateRect(Handle(), nullptr);
    RenderFrame();
    Present(ClientDeviceRect());
    ReportFirstPaint();
}

void TForm::Native::FlushImmediateDrawing() {
    const RECT area = immediateArea_;
    immediateArea_ = RECT{};
    if (IsRectEmpty(&area)) return;
    Present(area);
}

void TForm::Native::Present(const RECT& area) {
    if (!IsWindowVisible(Handle()) || IsIconic(Handle())) return;
    ++presentedFrames_;
    const WindowDc screen(Handle());
    const bool labelsOver = std::any_of(labels_.begin(), labels_.end(), [&](TLabel::Native* label) {
        return label->Visible() && Intersects(label->DeviceBounds(dpi_), area);
    });
    if (!labelsOver) {
        picture_.CopyTo(screen.get(), area);
        return;
    }
    composition_.Resize(picture_.Width(), picture_.Height());
    picture_.CopyTo(composition_.Dc(), area);
    for (TLabel::Native* label : labels_) {
        if (label->Visible()) label->Draw(composition_.Dc(), dpi_, form_.Color());
    }
    composition_.CopyTo(screen.get(), area);
}

void TForm::Native::ReportFirstPaint() {
    // Once the picture has reached the window system, after this message.
    if (firstPaint_.Due()) PostMessageW(Handle(), kFirstPaintMessage, 0, 0);
}

void TForm::Native::SetMenu(HMENU menu, TMainMenu::Native* commands) {
    ::SetMenu(Handle(), menu);
    menuCommands_ = commands;
    UpdateWindowSize();
}

void TForm::Native::AddControl(ClientControl& control) {
    controls_.push_back(&control);
    control.LayOut();
}

void TForm::Native::RemoveControl(ClientControl& control) {
    std::erase(controls_, &control);
}

void TForm::Native::AddLabel(TLabel::Native& label) {
    labels_.push_back(&label);
}

void TForm::Native::RemoveLabel(TLabel::Native& label) {
    std::erase(labels_, &label);
}

bool TForm::Native::LabelTakesClick(int x, int y) const {
    return std::any_of(labels_.begin(), labels_.end(), [x, y](const TLabel::Native* label) {
        return label->Visible() && label->Contains(x, y);
    });
}

void TForm::Native::RunSoon(std::function<void()> task) {
    tasks_.push_back(std::move(task));
    PostMessageW(Handle(), kRunSoonMessage, 0, 0);
}

void TForm::Native::RunTasks() {
    while (!tasks_.empty()) {
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        RunHandler(task);
    }
}

void TForm::Native::SetFocusCuesShown(bool shown) {
    SendMessageW(Handle(), WM_CHANGEUISTATE,
                 MAKEWPARAM(shown ? UIS_CLEAR : UIS_SET, UISF_HIDEFOCUS), 0);
}

bool TForm::Native::OnKeyDown(WPARAM virtualKey, LPARAM flags) {
    const std::optional<TShortCut> shortCut = ToShortCut(virtualKey);
    if (shortCut && menuCommands_ != nullptr) return menuCommands_->ChooseByShortCut(*shortCut);
    const std::optional<TKey> key = ToKey(virtualKey, flags);
    if (!key || !form_.OnKeyDown) return false;
    RunHandler([&] { form_.OnKeyDown(*key); });
    return true;
}

void TForm::Native::OnMouseDown(TMouseButton button, LPARAM position) {
    // The release comes here even off the window, as the press began here.
    SetCapture(Handle());
    const int x = LogicalPixelAt(static_cast<short>(LOWORD(position)), dpi_);
    const int y = LogicalPixelAt(static_cast<short>(HIWORD(position)), dpi_);
    if (LabelTakesClick(x, y) || !form_.OnMouseDown) return;
    RunHandler([&] { form_.OnMouseDown(button, x, y); });
}

void TForm::Native::OnMouseUp(TMouseButton button, LPARAM position, WPARAM buttonsDown) {
    constexpr WPARAM kButtons = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON;
    if ((buttonsDown & kButtons) == 0 && GetCapture() == Handle()) ReleaseCapture();
    const int x = LogicalPixelAt(static_cast<short>(LOWORD(position)), dpi_);
    const int y = LogicalPixelAt(static_cast<short>(HIWORD(position)), dpi_);
    if (LabelTakesClick(x, y) || !form_.OnMouseUp) return;
    RunHandler([&] { form_.OnMouseUp(button, x, y); });
}

void TForm::Native::OnDpiChanged(UINT dpi, const RECT& suggested) {
    dpi_ = dpi;
    icons_.SetOn(Handle(), dpi_);
    SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // Where Windows scaled the outer size itself, the client size must still
    // come out exact; the controls and their fonts follow the DPI, and the
    // cards come from the sheet of the new DPI at the next paint.
    UpdateWindowSize();
    Invalidate();
}

void TForm::Native::OnClose() {
    // The window closes as asked; a main form also ends the run.
    ShowWindow(Handle(), SW_HIDE);
    form_.CloseRequested();
}

LRESULT TForm::Native::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCCREATE:
            EnableNonClientScaling(Handle());
            break;
        case WM_ERASEBKGND:
            return 1;
        case WM_GETMINMAXINFO:
            OnGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam));
            return 0;
        case WM_PAINT:
            PaintWhole();
            return 0;
        case kFlushMessage:
            flushPosted_ = false;
            FlushImmediateDrawing();
            return 0;
        case kFirstPaintMessage:
            FirstPaintReport::Print(WallClockNanoseconds(), ProcessorNanoseconds());
            return 0;
        case WM_LBUTTONDOWN:
            OnMouseDown(TMouseButton::mbLeft, lParam);
            return 0;
        case WM_RBUTTONDOWN:
            OnMouseDown(TMouseButton::mbRight, lParam);
            return 0;
        case WM_MBUTTONDOWN:
            OnMouseDown(TMouseButton::mbMiddle, lParam);
            return 0;
        case WM_KEYDOWN:
            if (OnKeyDown(wParam, lParam)) return 0;
            break;
        case WM_SETFOCUS:
            if (accessibleTable_ != nullptr) accessibleTable_->FocusMoved();
            break;
        case WM_GETOBJECT:
            if (accessibleTable_ != nullptr &&
                static_cast<LONG>(static_cast<DWORD>(lParam)) == OBJID_CLIENT) {
                return accessibleTable_->Answer(wParam);
            }
            break;
        case kRunSoonMessage:
            RunTasks();
            return 0;
        case WM_LBUTTONUP:
            OnMouseUp(TMouseButton::mbLeft, lParam, wParam);
            return 0;
        case WM_RBUTTONUP:
            OnMouseUp(TMouseButton::mbRight, lParam, wParam);
            return 0;
        case WM_MBUTTONUP:
            OnMouseUp(TMouseButton::mbMiddle, lParam, wParam);
            return 0;
        case WM_COMMAND:
            // From the menu (not from an accelerator or a control).
            if (HIWORD(wParam) == 0 && lParam == 0 && menuCommands_ != nullptr) {
                menuCommands_->Choose(LOWORD(wParam));
                return 0;
            }
            break;
        case WM_GETDPISCALEDSIZE:
            // The size the window will take at the new DPI, so that Windows
            // suggests it in WM_DPICHANGED instead of scaling the frame too.
            *reinterpret_cast<SIZE*>(lParam) = OuterSizeAt(static_cast<UINT>(wParam));
            return TRUE;
        case WM_DPICHANGED:
            OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_SIZE:
            // Kept here, as the canvas asks for every ellipse of a frame.
            minimised_ = wParam == SIZE_MINIMIZED;
            // Restored from the taskbar: painted afresh, with what it shows now.
            if (wParam == SIZE_RESTORED) Invalidate();
            break;
        case WM_CLOSE:
            OnClose();
            return 0;
        default:
            break;
    }
    return DefaultHandling(message, wParam, lParam);
}
