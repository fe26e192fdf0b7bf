/*
 * Carries out the form's calls on the window behind it, converting between the caller's logical
 * pixels and the window's device pixels. Sizes and positions are read from the window at each call
 * and converted at its current DPI, so nothing here can go stale. Painting and sizing are passed
 * on to the native window.
 */
#include "platform/form.h"

#include <string>

#include "platform/screen.h"
#include "platform/win32/dpi.h"
#include "platform/win32/form_native.h"
#include "platform/win32/utf16.h"

namespace {

RECT WindowRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

void MoveWindowTo(HWND window, int x, int y) {
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The primary display, where a centred window goes, in logical pixels at
// the window's `dpi`, so that it measures in the same units as the window.
// Its top left corner is the desktop's origin.
struct LogicalDesktop {
    int left;
    int top;
    int width;
    int height;
};

// At 144 DPI a display 1920 device pixels wide measures 1280 here.
LogicalDesktop DesktopAt(UINT dpi) {
    return {0, 0, LogicalFromDevice(GetSystemMetrics(SM_CXSCREEN), dpi),
            LogicalFromDevice(GetSystemMetrics(SM_CYSCREEN), dpi)};
}

}  // namespace

TForm::TForm(TApplication& owner)
    : owner_(owner), native_(std::make_unique<Native>(*this)), canvas_(*this) {
    // Sized once the colour is known, which the new picture is filled with.
    native_->UpdateWindowSize();
}

TForm::~TForm() = default;

std::string TForm::Caption() const {
    const HWND window = native_->Handle();
    // One character more than the length, for the terminating null; the count returned leaves it
    // out, so the resize trims it off.
    std::wstring caption(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    caption.resize(static_cast<std::size_t>(
        GetWindowTextW(window, caption.data(), static_cast<int>(caption.size()))));
    return Utf8FromUtf16(caption);
}

void TForm::SetCaption(const std::string& caption) {
    SetWindowTextW(native_->Handle(), Utf16FromUtf8(caption).c_str());
}

void TForm::ResizeClient() {
    native_->UpdateWindowSize();
}

// The outer width, frame included, not that of the client area.
int TForm::Width() const {
    const RECT rect = WindowRect(native_->Handle());
    return LogicalFromDevice(rect.right - rect.left, native_->Dpi());
}

int TForm::Height() const {
    const RECT rect = WindowRect(native_->Handle());
    return LogicalFromDevice(rect.bottom - rect.top, native_->Dpi());
}

int TForm::Left() const {
    return LogicalFromDevice(WindowRect(native_->Handle()).left, native_->Dpi());
}

int TForm::Top() const {
    return LogicalFromDevice(WindowRect(native_->Handle()).top, native_->Dpi());
}

void TForm::SetLeft(int left) {
    const HWND window = native_->Handle();
    // The top goes back in device pixels as read, so a sideways move cannot shift it by rounding.
    MoveWindowTo(window, native_->ToDevice(left), WindowRect(window).top);
}

void TForm::SetTop(int top) {
    const HWND window = native_->Handle();
    MoveWindowTo(window, WindowRect(window).left, native_->ToDevice(top));
}

// Only marks the client area; the paint comes with a later WM_PAINT, so several calls before it
// cost one paint.
void TForm::InvalidateClient() {
    native_->Invalidate();
}

void TForm::Repaint() {
    native_->RepaintNow();
}

void TForm::FlushCanvas() {
    native_->FlushImmediateDrawing();
}

double TForm::PixelRatio() const {
    // Without the cast, 144 / 96 would give 1 instead of 1.5.
    return static_cast<double>(native_->Dpi()) / kLogicalDpi;
}

void TForm::ShowKeyboardCues(bool shown) {
    native_->SetFocusCuesShown(shown);
}

// Centres the outer size, so call it once the size is final: a later resize keeps the top left
// corner and leaves the window off centre.
void TForm::CentreOnScreen() {
    const LogicalDesktop desktop = DesktopAt(native_->Dpi());
    MoveWindowTo(native_->Handle(),
                 native_->ToDevice(desktop.left + DesktopCenterOffset(desktop.width, Width())),
                 native_->ToDevice(desktop.top + DesktopCenterOffset(desktop.height, Height())));
}

void TForm::ShowOnScreen() {
    ShowWindow(native_->Handle(), SW_SHOW);
}

// A minimised window still counts as visible.
bool TForm::Visible() const {
    return IsWindowVisible(native_->Handle()) != FALSE;
}

// Returns after the close has been handled, which hides the window and tells the form; HideWindow
// only hides it.
void TForm::Close() {
    SendMessageW(native_->Handle(), WM_CLOSE, 0, 0);
}

void TForm::HideWindow() {
    ShowWindow(native_->Handle(), SW_HIDE);
}
