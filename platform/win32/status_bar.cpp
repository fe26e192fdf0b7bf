/*
 * Puts a Windows status bar at the bottom of a form and divides it into panels. The public class
 * passes its calls to a native half, which keeps a width and two texts for each panel, one shown
 * and one for assistive technology. Panel widths and the public rectangles are logical; they are
 * converted to device pixels when the bar is laid out. A window subclass hands accessibility
 * requests to an object that answers from the native half.
 */
#include "platform/status_bar.h"

#include <algorithm>
#include <string>

#include "platform/exception.h"
#include "platform/form.h"
#include "platform/win32/status_bar_native.h"
#include "platform/win32/utf16.h"
#include "platform/win32/windows_error.h"

namespace {

constexpr UINT_PTR kSubclassId = 1;

}  // namespace

// The two CCS styles stop the control from sizing and placing itself; LayOut() does that, so it
// starts at zero size.
TStatusBar::Native::Native(TForm& owner)
    : owner_(owner),
      window_(CreateWindowExW(
          0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | CCS_NORESIZE | CCS_NOPARENTALIGN, 0, 0,
          0, 0, owner.GetNative().Handle(), nullptr, GetModuleHandleW(nullptr), nullptr)),
      object_(LayerAccessible::Create(*this)) {
    if (window_ == nullptr) {
        // The destructor does not run after a throw here, so the object's reference is given up by
        // hand.
        object_->Release();
        ThrowWindowsError("Cannot make the status bar");
    }
    SetWindowSubclass(window_, &Subclass, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    owner_.GetNative().AddControl(*this);
}

TStatusBar::Native::~Native() {
    // The form lets go of the bar first and the window is destroyed last. Assistive technology may
    // still hold the accessible object after Release(), so Disconnect() has to cut its pointer to
    // this one before.
    owner_.GetNative().RemoveControl(*this);
    RemoveWindowSubclass(window_, &Subclass, kSubclassId);
    object_->Disconnect();
    object_->Release();
    DestroyWindow(window_);
}

LRESULT CALLBACK TStatusBar::Native::Subclass(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    // Only the low 32 bits of lParam are compared: 0xFFFFFFFC reads as -4, OBJID_CLIENT, whether
    // or not the upper half is sign-extended.
    if (message == WM_GETOBJECT && static_cast<LONG>(static_cast<DWORD>(lParam)) == OBJID_CLIENT) {
        return reinterpret_cast<Native*>(self)->object_->Answer(wParam);
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

RECT TStatusBar::Native::ScreenRect() const {
    RECT rect{};
    GetWindowRect(window_, &rect);
    return rect;
}

std::wstring TStatusBar::Native::ChildName(int index) const {
    return Utf16FromUtf8(accessibleTexts_[static_cast<std::size_t>(index)]);
}

RECT TStatusBar::Native::ChildScreenRect(int index) const {
    RECT rect{};
    SendMessageW(window_, SB_GETRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
    MapWindowPoints(window_, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void TStatusBar::Native::LayOut() {
    const TForm::Native& form = owner_.GetNative();
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.For(form.Dpi())), FALSE);
    const int clientWidth = form.ClientWidth();
    const int clientHeight = form.ClientHeight();
    const int top = form.ToDevice(clientHeight - kHeight);
    // The height is the converted client bottom minus the converted top, not kHeight converted
    // alone, so rounding leaves no gap below the bar.
    SetWindowPos(window_, nullptr, 0, top, form.ToDevice(clientWidth),
                 form.ToDevice(clientHeight) - top, SWP_NOZORDER | SWP_NOACTIVATE);
    SetParts();
}

void TStatusBar::Native::SetParts() {
    // The right edge of each part; the last part runs to the bar's end.
    std::vector<int> edges;
    int right = 0;
    for (const int width : widths_) {
        // The sum is converted, not each width, so rounding errors do not pile up. Widths 100, 50
        // and 80 at 96 DPI give 100, 150 and 230, and the last is then replaced by -1.
        right += width;
        edges.push_back(owner_.GetNative().ToDevice(right));
    }
    // A bar without panels still gets one part, and back() needs an element.
    if (edges.empty()) edges.push_back(0);
    edges.back() = -1;
    SendMessageW(window_, SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
}

void TStatusBar::Native::AddPanel(int width) {
    // The three lists share the panel index, so they must grow together.
    widths_.push_back(width);
    texts_.emplace_back();
    accessibleTexts_.emplace_back();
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

const std::string& TStatusBar::Native::PanelAccessibleText(int panel) const {
    CheckPanel(panel);
    return accessibleTexts_[static_cast<std::size_t>(panel)];
}

void TStatusBar::Native::SetPanelText(int panel, const std::string& text,
                                      const std::string& accessibleText) {
    CheckPanel(panel);
    std::string& said = accessibleTexts_[static_cast<std::size_t>(panel)];
    if (said != accessibleText) {
        // Stored before the event, so that a client asking for the name in reply gets the new one.
        said = accessibleText;
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window_, OBJID_CLIENT, panel + 1);
    }
    if (texts_[static_cast<std::size_t>(panel)] == text) return;
    // Converted before the text is stored, so a throw here leaves the stored text matching what
    // the bar shows.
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
    // With widths 100 and 50 in a client area 400 wide, the last panel spans 100 to 400; at 80
    // wide, max() makes its right edge 100, an empty panel instead of a negative width.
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
    native_->SetPanelText(panel, text, text);
}

std::string TStatusBar::PanelAccessibleText(int panel) const {
    return native_->PanelAccessibleText(panel);
}

void TStatusBar::SetPanelText(int panel, const std::string& text,
                              const std::string& accessibleText) {
    native_->SetPanelText(panel, text, accessibleText);
}

TRect TStatusBar::PanelRect(int panel) const {
    return native_->PanelRect(panel);
}

TRect TStatusBar::BoundsRect() const {
    return native_->BoundsRect();
}
