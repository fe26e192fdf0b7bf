#include "platform/status_bar.h"

#include <algorithm>
#include <string>

#include "platform/exception.h"
#include "platform/form.h"
#include "platform/win32/status_bar_native.h"
#include "platform/win32/utf16.h"
#include "platform/win32/windows_error.h"

TStatusBar::Native::Native(TForm& owner)
    : owner_(owner),
      window_(CreateWindowExW(
          0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | CCS_NORESIZE | CCS_NOPARENTALIGN, 0, 0,
          0, 0, owner.GetNative().Handle(), nullptr, GetModuleHandleW(nullptr), nullptr)) {
    if (window_ == nullptr) ThrowWindowsError("Cannot make the status bar");
    owner_.GetNative().AddControl(*this);
}

TStatusBar::Native::~Native() {
    owner_.GetNative().RemoveControl(*this);
    DestroyWindow(window_);
}

void TStatusBar::Native::LayOut() {
    const TForm::Native& form = owner_.GetNative();
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.For(form.Dpi())), FALSE);
    const int clientWidth = form.ClientWidth();
    const int clientHeight = form.ClientHeight();
    const int top = form.ToDevice(clientHeight - kHeight);
    SetWindowPos(window_, nullptr, 0, top, form.ToDevice(clientWidth),
                 form.ToDevice(clientHeight) - top, SWP_NOZORDER | SWP_NOACTIVATE);
    SetParts();
}

void TStatusBar::Native::SetParts() {
    // The right edge of each part; the last part runs to the bar's end.
    std::vector<int> edges;
    int right = 0;
    for (const int width : widths_) {
        right += width;
        edges.push_back(owner_.GetNative().ToDevice(right));
    }
    if (edges.empty()) edges.push_back(0);
    edges.back() = -1;
    SendMessageW(window_, SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
}

void TStatusBar::Native::AddPanel(int width) {
    widths_.push_back(width);
    texts_.emplace_back();
    SetParts();
}

void TStatusBar::Native::CheckPanel(int panel) const {
    if (panel < 0 || panel >= PanelCount()) {
        throw Exception("Status bar panel " + std::to_string(panel) +
                        " does not exist; there are " + std::to_string(PanelCount()) + ".");
    }
}

const std::string& TStatusBar::Native::PanelText(int panel) const {
    CheckPanel(panel);
    return texts_[static_cast<std::size_t>(panel)];
}

void TStatusBar::Native::SetPanelText(int panel, const std::string& text) {
    CheckPanel(panel);
    if (texts_[static_cast<std::size_t>(panel)] == text) return;
    const std::wstring wide = Utf16FromUtf8(text);
    texts_[static_cast<std::size_t>(panel)] = text;
    SendMessageW(window_, SB_SETTEXTW, static_cast<WPARAM>(panel),
                 reinterpret_cast<LPARAM>(wide.c_str()));
}

TRect TStatusBar::Native::BoundsRect() const {
    const int width = owner_.ClientWidth();
    const int height = owner_.ClientHeight();
    return TRect{0, height - kHeight, width, height};
}

TRect TStatusBar::Native::PanelRect(int panel) const {
    CheckPanel(panel);
    int left = 0;
    for (int i = 0; i < panel; ++i) left += widths_[static_cast<std::size_t>(i)];
    const bool last = panel == PanelCount() - 1;
    const TRect bounds = BoundsRect();
    const int right =
        last ? std::max(left, bounds.Right) : left + widths_[static_cast<std::size_t>(panel)];
    return TRect{left, bounds.Top, right, bounds.Bottom};
}

TStatusBar::TStatusBar(TForm& owner) : native_(std::make_unique<Native>(owner)) {}

TStatusBar::~TStatusBar() = default;

void TStatusBar::AddPanel(int width) {
    native_->AddPanel(width);
}

int TStatusBar::PanelCount() const {
    return native_->PanelCount();
}

std::string TStatusBar::PanelText(int panel) const {
    return native_->PanelText(panel);
}

void TStatusBar::SetPanelText(int panel, const std::string& text) {
    native_->SetPanelText(panel, text);
}

TRect TStatusBar::PanelRect(int panel) const {
    return native_->PanelRect(panel);
}

TRect TStatusBar::BoundsRect() const {
    return native_->BoundsRect();
}
