/*
 * Places a common-controls status bar along the bottom of a form and answers for its accessibility
 * itself. TStatusBar passes changes to its native object, which reads panel edges and texts back
 * from the bar and sends them to the control, so the bar must hold the new values before it calls.
 * A window subclass diverts requests for the accessible object, and registering with the form lets
 * it call LayOut.
 */
#include "platform/status_bar.h"

#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/win32/status_bar_native.h"
#include "platform/win32/utf16.h"
#include "platform/win32/windows_error.h"

namespace {

// The procedure and this number together identify the subclass; removing it takes the same pair.
constexpr UINT_PTR kSubclassId = 1;

}  // namespace

TStatusBar::Native::Native(const TStatusBar& bar)
    : bar_(bar),
      window_(CreateWindowExW(
          0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | CCS_NORESIZE | CCS_NOPARENTALIGN, 0, 0,
          0, 0, bar.Owner().GetNative().Handle(), nullptr, GetModuleHandleW(nullptr), nullptr)),
      object_(LayerAccessible::Create(*this)) {
    // The destructor will not run after this throw, so the accessible object made in the
    // initialiser list is released here.
    if (window_ == nullptr) {
        object_->Release();
        ThrowWindowsError("Cannot make the status bar");
    }
    SetWindowSubclass(window_, &Subclass, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    bar_.Owner().GetNative().AddControl(*this);
}

// Undone in reverse: the form forgets the control first, and the window, which the earlier steps
// still need, goes last. A screen reader may still hold the accessible object, so it is
// disconnected before this reference is dropped.
TStatusBar::Native::~Native() {
    bar_.Owner().GetNative().RemoveControl(*this);
    RemoveWindowSubclass(window_, &Subclass, kSubclassId);
    object_->Disconnect();
    object_->Release();
    DestroyWindow(window_);
}

LRESULT CALLBACK TStatusBar::Native::Subclass(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    // The object identifier is 32 bits wide and OBJID_CLIENT is negative. Cutting lParam to a
    // DWORD first gives -4 for 0xFFFFFFFC whether or not it came sign-extended to 64 bits.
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
    return Utf16FromUtf8(bar_.PanelAccessibleText(index));
}

RECT TStatusBar::Native::ChildScreenRect(int index) const {
    RECT rect{};
    SendMessageW(window_, SB_GETRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
    // SB_GETRECT answers in the control's client coordinates; the rectangle is mapped to the
    // screen as two points, its top left and bottom right corners.
    MapWindowPoints(window_, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void TStatusBar::Native::LayOut() {
    const TForm::Native& form = bar_.Owner().GetNative();
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.For(form.Dpi())), FALSE);
    const int clientWidth = bar_.Owner().ClientWidth();
    const int clientHeight = bar_.Owner().ClientHeight();
    // The height is taken as the scaled bottom less the scaled top, so the bar ends exactly at the
    // client area's edge. With heights of 401 and 22 at a scale of 1.25, rounded to nearest, that
    // is 501 - 474 = 27, where 22 scaled alone would give 28 and overrun by a pixel.
    const int top = form.ToDevice(clientHeight - kHeight);
    SetWindowPos(window_, nullptr, 0, top, form.ToDevice(clientWidth),
                 form.ToDevice(clientHeight) - top, SWP_NOZORDER | SWP_NOACTIVATE);
    SetParts();
}

void TStatusBar::Native::SetParts() {
    // The right edge of each part; the last part runs to the bar's end.
    std::vector<int> edges;
    for (int panel = 0; panel < bar_.PanelCount(); ++panel) {
        edges.push_back(bar_.Owner().GetNative().ToDevice(bar_.PanelRect(panel).Right));
    }
    // With no panels there is still one part, so back() has an element to set. Right edges of 100,
    // 250 and 400 are sent as 100, 250 and -1, which means the bar's end.
    if (edges.empty()) edges.push_back(0);
    edges.back() = -1;
    SendMessageW(window_, SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
}

void TStatusBar::Native::ShowText(int panel) {
    const std::wstring wide = Utf16FromUtf8(bar_.PanelText(panel));
    SendMessageW(window_, SB_SETTEXTW, static_cast<WPARAM>(panel),
                 reinterpret_cast<LPARAM>(wide.c_str()));
}

void TStatusBar::Native::ReadsAnew(int panel) {
    // Child identifiers in MSAA count from 1, as 0 stands for the bar itself: panel 0 is child 1.
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window_, OBJID_CLIENT, panel + 1);
}

// Native's constructor already calls Owner() on this object, so owner_ must be initialised before
// native_, which their order of declaration decides.
TStatusBar::TStatusBar(TForm& owner) : owner_(owner), native_(std::make_unique<Native>(*this)) {}

TStatusBar::~TStatusBar() = default;

void TStatusBar::ShowPanels() {
    native_->SetParts();
}

// The two flags are independent: what is read aloud can change while the shown text stays, and the
// other way round.
void TStatusBar::ShowPanelText(int panel, TextChange change) {
    if (change.read) native_->ReadsAnew(panel);
    if (change.shown) native_->ShowText(panel);
}
