/*
 * Presents the table's items to screen readers as children of the form's client area. Changes go
 * out as window events that carry only a child id; the reader then comes back through the object
 * made in the constructor and asks for name, state or place, which are worked out from the table
 * at that moment. Requests in the other direction, to press or focus an item, are queued on the
 * form and find their item again by its id. Items count from 0 inside, children from 1 outside.
 */
#include "platform/accessible_table.h"

#include "platform/form.h"
#include "platform/handler_guard.h"
#include "platform/win32/accessible_table_native.h"
#include "platform/win32/dpi.h"
#include "platform/win32/form_native.h"
#include "platform/win32/system_functions.h"
#include "platform/win32/utf16.h"

namespace {

// UI Automation's notification event, of Windows 10 1709 on: a polite
// announcement that completes an action and lets the current speech end.
constexpr int kNotificationKindActionCompleted = 2;
constexpr int kNotificationProcessingCurrentThenMostRecent = 4;
using HostProviderFromHwnd = HRESULT WINAPI(HWND, IUnknown**);
using RaiseNotificationEvent = HRESULT WINAPI(IUnknown*, int, int, BSTR, BSTR);

struct Notifications {
    HostProviderFromHwnd* hostProvider = nullptr;
    RaiseNotificationEvent* raise = nullptr;
};

// Looked up once; Windows before 1709, and Wine, lack the event.
const Notifications& UiAutomation() {
    // A function's static is initialised once, so a failed lookup is final too: both pointers then
    // stay null and Notify returns false on every call.
    static const Notifications functions = [] {
        Notifications found;
        // The handle is deliberately not freed: the library must stay loaded for as long as the
        // pointers found in it are in use.
        if (LoadLibraryW(L"uiautomationcore.dll") == nullptr) return found;
        found.hostProvider = SystemFunction<HostProviderFromHwnd>(L"uiautomationcore.dll",
                                                                  "UiaHostProviderFromHwnd");
        found.raise = SystemFunction<RaiseNotificationEvent>(L"uiautomationcore.dll",
                                                             "UiaRaiseNotificationEvent");
        return found;
    }();
    return functions;
}

// Announces `text` through UI Automation; false where it cannot.
bool Notify(HWND window, const std::wstring& text) {
    const Notifications& uia = UiAutomation();
    if (uia.hostProvider == nullptr || uia.raise == nullptr) return false;
    IUnknown* provider = nullptr;
    if (FAILED(uia.hostProvider(window, &provider)) || provider == nullptr) return false;
    BSTR display = NewBstr(text);
    BSTR activity = NewBstr(L"Orlena.TableAnnouncement");
    // Either string may be null when it could not be made; the event is then not raised and the
    // caller falls back to the description.
    const bool raised =
        display != nullptr && activity != nullptr &&
        SUCCEEDED(uia.raise(provider, kNotificationKindActionCompleted,
                            kNotificationProcessingCurrentThenMostRecent, display, activity));
    // The provider came with a reference of its own, given back whether or not the event was
    // raised.
    provider->Release();
    using FreeString = void WINAPI(BSTR);
    // SysFreeString accepts null, so a string that was not made needs no check here.
    if (auto* free = SystemFunction<FreeString>(L"oleaut32.dll", "SysFreeString")) {
        free(display);
        free(activity);
    }
    return raised;
}

// Child id 0 is CHILDID_SELF, the table as a whole, so item 0 is child 1 and item 4 is child 5.
LONG ChildId(int index) {
    return index + 1;
}

}  // namespace

TAccessibleTable::Native::Native(TAccessibleTable& table, TForm& owner)
    : table_(table), owner_(owner), object_(LayerAccessible::Create(*this)) {
    owner_.GetNative().SetAccessibleTable(this);
}

// The order matters: the form forgets the table first, then the object is cut off from this
// source, and only then is our reference dropped. A screen reader may hold references of its own,
// so the object can outlive the release and must not reach back here.
TAccessibleTable::Native::~Native() {
    owner_.GetNative().SetAccessibleTable(nullptr);
    object_->Disconnect();
    object_->Release();
}

HWND TAccessibleTable::Native::Window() const {
    return owner_.GetNative().Handle();
}

// GetFocus knows only the focus of the calling thread's windows, so the answer holds on the thread
// that owns the form's window.
bool TAccessibleTable::Native::HasKeyboardFocus() const {
    return GetFocus() == Window();
}

// The index is not checked: it must lie in 0..ChildCount() - 1, and the reference lasts only until
// the items change.
const TAccessibleItem& TAccessibleTable::Native::ItemAt(int index) const {
    return table_.Items()[static_cast<std::size_t>(index)];
}

void TAccessibleTable::Native::ItemsChanged() const {
    NotifyWinEvent(EVENT_OBJECT_REORDER, Window(), OBJID_CLIENT, CHILDID_SELF);
}

void TAccessibleTable::Native::ItemRenamed(int index) const {
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, Window(), OBJID_CLIENT, ChildId(index));
}

// Silent while another window has the focus, or while no item is focused (a negative index), as
// the event would then draw the reader to an item the keys do not reach.
void TAccessibleTable::Native::FocusMoved() const {
    const int focused = table_.FocusedItem();
    if (!HasKeyboardFocus() || focused < 0) return;
    NotifyWinEvent(EVENT_OBJECT_FOCUS, Window(), OBJID_CLIENT, ChildId(focused));
}

// Tries the notification first. Failing that, the text becomes the description of the focused
// item, which needs such an item to carry it.
void TAccessibleTable::Native::Speak(const std::string& text) {
    const std::wstring said = Utf16FromUtf8(text);
    if (Notify(Window(), said)) return;
    const int focused = table_.FocusedItem();
    if (focused < 0) return;
    // Stored before the event goes out, because a reader answers the event by asking for the
    // description.
    describedId_ = ItemAt(focused).id;
    description_ = said;
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, Window(), OBJID_CLIENT, ChildId(focused));
}

std::wstring TAccessibleTable::Native::Name() const {
    return Utf16FromUtf8(table_.Name());
}

// The table itself counts as focused only while none of its items is; otherwise ChildState reports
// the focus on the item, so that it shows in one place.
LONG TAccessibleTable::Native::State() const {
    LONG state = STATE_SYSTEM_FOCUSABLE;
    if (HasKeyboardFocus() && table_.FocusedItem() < 0) state |= STATE_SYSTEM_FOCUSED;
    return state;
}

RECT TAccessibleTable::Native::ScreenRect() const {
    RECT client{};
    GetClientRect(Window(), &client);
    // The rectangle is mapped as two points, its top left and bottom right corners; the null
    // target window stands for the screen.
    MapWindowPoints(Window(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

int TAccessibleTable::Native::ChildCount() const {
    return static_cast<int>(table_.Items().size());
}

std::wstring TAccessibleTable::Native::ChildName(int index) const {
    return Utf16FromUtf8(ItemAt(index).name);
}

std::wstring TAccessibleTable::Native::ChildDescription(int index) const {
    // Matched by id, as an index may belong to another item once the items have changed; the focus
    // test hides the text on an item the user has left.
    return ItemAt(index).id == describedId_ && index == table_.FocusedItem() ? description_
                                                                             : std::wstring();
}

LONG TAccessibleTable::Native::ChildRole(int index) const {
    return ItemAt(index).role == TAccessibleRole::Button ? ROLE_SYSTEM_PUSHBUTTON
                                                         : ROLE_SYSTEM_LISTITEM;
}

LONG TAccessibleTable::Native::ChildState(int index) const {
    LONG state = STATE_SYSTEM_FOCUSABLE;
    if (HasKeyboardFocus() && index == table_.FocusedItem()) state |= STATE_SYSTEM_FOCUSED;
    return state;
}

RECT TAccessibleTable::Native::ChildScreenRect(int index) const {
    const TRect& bounds = ItemAt(index).bounds;
    const UINT dpi = owner_.GetNative().Dpi();
    RECT rect{DeviceFromLogical(bounds.Left, dpi), DeviceFromLogical(bounds.Top, dpi),
              DeviceFromLogical(bounds.Right, dpi), DeviceFromLogical(bounds.Bottom, dpi)};
    // Scaled before it is mapped: the mapping adds the window's position on the screen, which must
    // not be scaled with the item.
    MapWindowPoints(Window(), nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::wstring TAccessibleTable::Native::ChildDefaultAction(int) const {
    return L"Нажать";
}

int TAccessibleTable::Native::FocusedChild() const {
    return table_.FocusedItem();
}

// True means that the action is queued, not that it has been done. The id is copied now, while the
// index is still valid; the lambda holds the form and not this object, which may be replaced
// before it runs.
bool TAccessibleTable::Native::DoChildDefaultAction(int index) {
    // After the caller has its answer, on the table the form has by then.
    owner_.GetNative().RunSoon([&form = owner_.GetNative(), id = ItemAt(index).id] {
        if (const Native* table = form.AccessibleTable()) table->table_.ActivateById(id);
    });
    return true;
}

// Queued in the same way as the default action. The table is given the means to move the keyboard
// focus to the form's window, since an item is reported as focused only while that window has it.
bool TAccessibleTable::Native::FocusChild(int index) {
    owner_.GetNative().RunSoon([&form = owner_.GetNative(), id = ItemAt(index).id] {
        if (const Native* table = form.AccessibleTable())
            table->table_.FocusById(id, [&form] { SetFocus(form.Handle()); });
    });
    return true;
}

TAccessibleTable::TAccessibleTable(TForm& owner)
    : native_(std::make_unique<Native>(*this, owner)) {}

// Defined here because the unique_ptr can destroy Native only where its full type is known.
TAccessibleTable::~TAccessibleTable() = default;

void TAccessibleTable::ItemsChanged() {
    native_->ItemsChanged();
}

void TAccessibleTable::ItemRenamed(int index) {
    native_->ItemRenamed(index);
}

void TAccessibleTable::FocusMoved() {
    native_->FocusMoved();
}

void TAccessibleTable::Speak(const std::string& text) {
    native_->Speak(text);
}
