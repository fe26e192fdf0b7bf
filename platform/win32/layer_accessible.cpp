/*
 * Answers MSAA calls about a window's client area from an AccessibleSource, and passes questions
 * about child windows to the objects Windows makes for them. Child ids run through the source's
 * own children first and then the visible child windows, which are listed afresh whenever they are
 * needed. Property calls such as get_accName go through ForChild, which tests the connection,
 * resolves the id and picks one of two callbacks. Clients may hold the object longer than its
 * source lives, so its lifetime follows its reference count and source_ is tested before use.
 */
#include "platform/win32/layer_accessible.h"

#include <vector>

#include "platform/win32/system_functions.h"

namespace {

// The object itself, to MSAA.
constexpr int kSelf = -1;

// Writes the type alone and frees nothing, since an out VARIANT may arrive uninitialised.
void SetEmpty(VARIANT* variant) {
    variant->vt = VT_EMPTY;
}

// Also carries roles and states, which MSAA takes as VT_I4 too.
void SetChildId(VARIANT* variant, LONG id) {
    variant->vt = VT_I4;
    variant->lVal = id;
}

// The inverse of Resolve. CHILDID_SELF is 0, so index 0 becomes id 1.
LONG ChildId(int index) {
    return index == kSelf ? CHILDID_SELF : index + 1;
}

// Clears the out pointer before anything can fail. Empty text gives S_FALSE and a null string;
// otherwise the caller owns the BSTR.
HRESULT Text(const std::wstring& text, BSTR* out) {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    if (text.empty()) return S_FALSE;
    *out = NewBstr(text);
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

bool Contains(const RECT& rect, LONG x, LONG y) {
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

struct ChildWindowSearch {
    HWND parent;
    std::vector<HWND> found;
};

BOOL CALLBACK NoteChildWindow(HWND child, LPARAM context) {
    auto* search = reinterpret_cast<ChildWindowSearch*>(context);
    // EnumChildWindows also visits deeper descendants, so the parent test keeps the direct
    // children only.
    if (GetParent(child) == search->parent && IsWindowVisible(child)) {
        search->found.push_back(child);
    }
    return TRUE;
}

// The visible windows whose parent is `window`, in Windows' order.
std::vector<HWND> ChildWindowsOf(HWND window) {
    ChildWindowSearch search{window, {}};
    // The enumeration finishes before the call returns, so the callback can fill a local through
    // its address.
    EnumChildWindows(window, &NoteChildWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Runs `call` on the object Windows makes for `window`, asked about itself.
template <typename Call>
HRESULT OnWindowObject(HWND window, Call call) {
    IAccessible* object = nullptr;
    const HRESULT found =
        AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_WINDOW), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&object));
    // Any failure to get the object is reported as E_FAIL, whatever the original code was.
    if (FAILED(found) || object == nullptr) return E_FAIL;
    // The window's object knows itself as CHILDID_SELF; the id the client used has a meaning only
    // in this object's numbering.
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    const HRESULT result = call(*object, self);
    // The callback only borrows the object; the reference taken above is given back here.
    object->Release();
    return result;
}

}  // namespace

BSTR NewBstr(const std::wstring& text) {
    using AllocateString = BSTR WINAPI(const OLECHAR*, UINT);
    // Looked up on the first call and kept, a null result included. The library is not freed
    // again, so the function pointer stays valid.
    static AllocateString* const allocate = [] {
        LoadLibraryW(L"oleaut32.dll");
        return SystemFunction<AllocateString>(L"oleaut32.dll", "SysAllocStringLen");
    }();
    if (allocate == nullptr) return nullptr;
    // The length is passed explicitly, so the copy does not stop at a null character inside the
    // text.
    return allocate(text.c_str(), static_cast<UINT>(text.size()));
}

LayerAccessible* LayerAccessible::Create(AccessibleSource& source) {
    return new LayerAccessible(source);
}

// The interfaces' identifiers come from __uuidof: MinGW's oleacc import
// library offers IID_IAccessible as a function's import thunk, not as data.
LRESULT LayerAccessible::Answer(WPARAM wParam) {
    return LresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(this));
}

// Needs a connected source. With 3 simple children and 1 visible child window, ids 1 to 3 give
// indexes 0 to 2, id 4 gives index 3, and id 5 is refused. The index may have been written even
// when the result is false.
bool LayerAccessible::Resolve(const VARIANT& child, int& index) const {
    if (child.vt != VT_I4) return false;
    if (child.lVal == CHILDID_SELF) {
        index = kSelf;
        return true;
    }
    index = static_cast<int>(child.lVal) - 1;
    return index >= 0 && index < source_->ChildCount() +
                                     static_cast<int>(ChildWindowsOf(source_->Window()).size());
}

// With 3 simple children, index 3 is window 0 of the list. The object itself and the simple
// children give nullptr. The list is taken anew here, so its size is tested again.
HWND LayerAccessible::ChildWindow(int index) const {
    const int window = index - source_->ChildCount();
    if (index == kSelf || window < 0) return nullptr;
    const std::vector<HWND> windows = ChildWindowsOf(source_->Window());
    return window < static_cast<int>(windows.size()) ? windows[static_cast<std::size_t>(window)]
                                                     : nullptr;
}

template <typename Forward, typename Reply>
HRESULT LayerAccessible::ForChild(const VARIANT& child, Forward forward, Reply reply) const {
    // Comes before Resolve, which uses source_ without a test. The reply callbacks rely on this
    // check as well.
    if (source_ == nullptr) return CO_E_OBJNOTCONNECTED;
    int index = kSelf;
    if (!Resolve(child, index)) return E_INVALIDARG;
    if (const HWND window = ChildWindow(index)) return OnWindowObject(window, forward);
    return reply(index);
}

HRESULT LayerAccessible::QueryInterface(REFIID riid, void** object) {
    if (object == nullptr) return E_POINTER;
    if (riid == __uuidof(IUnknown) || riid == __uuidof(IDispatch) ||
        riid == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        // The pointer handed out carries a reference that the client must release.
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG LayerAccessible::AddRef() {
    return ++references_;
}

ULONG LayerAccessible::Release() {
    // The count is kept in a local because the members are gone after the delete. It starts at 1,
    // for the reference Create gives its caller.
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
}

HRESULT LayerAccessible::GetTypeInfoCount(UINT* count) {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT LayerAccessible::GetTypeInfo(UINT, LCID, ITypeInfo**) {
    return E_NOTIMPL;
}

HRESULT LayerAccessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
    return E_NOTIMPL;
}

HRESULT LayerAccessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                UINT*) {
    return E_NOTIMPL;
}

HRESULT LayerAccessible::get_accParent(IDispatch** parent) {
    if (parent == nullptr) return E_POINTER;
    *parent = nullptr;
    if (source_ == nullptr) return CO_E_OBJNOTCONNECTED;
    // The parent of the client area is the object of the same window as a whole, OBJID_WINDOW.
    return AccessibleObjectFromWindow(source_->Window(), static_cast<DWORD>(OBJID_WINDOW),
                                      __uuidof(IDispatch), reinterpret_cast<void**>(parent));
}

HRESULT LayerAccessible::get_accChildCount(LONG* count) {
    if (count == nullptr) return E_POINTER;
    if (source_ == nullptr) return CO_E_OBJNOTCONNECTED;
    *count = source_->ChildCount() + static_cast<LONG>(ChildWindowsOf(source_->Window()).size());
    return S_OK;
}

HRESULT LayerAccessible::get_accChild(VARIANT child, IDispatch** object) {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (source_ == nullptr) return CO_E_OBJNOTCONNECTED;
    int index = kSelf;
    // The object itself is no child of its own, so CHILDID_SELF is refused here although Resolve
    // accepts it.
    if (!Resolve(child, index) || index == kSelf) return E_INVALIDARG;
    if (const HWND window = ChildWindow(index)) {
        return AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_WINDOW),
                                          __uuidof(IDispatch), reinterpret_cast<void**>(object));
    }
    // The other children are simple elements, with no object of their own.
    return S_FALSE;
}

HRESULT LayerAccessible::get_accName(VARIANT child, BSTR* name) {
    return ForChild(
        child, [&](IAccessible& o, VARIANT self) { return o.get_accName(self, name); },
        [&](int index) {
            return Text(index == kSelf ? source_->Name() : source_->ChildName(index), name);
        });
}

HRESULT LayerAccessible::get_accValue(VARIANT child, BSTR* value) {
    return ForChild(
        child, [&](IAccessible& o, VARIANT self) { return o.get_accValue(self, value); },
        [&](int) { return Text({}, value); });
}

HRESULT LayerAccessible::get_accDescription(VARIANT child, BSTR* description) {
    return ForChild(
        child,
        [&](IAccessible& o, VARIANT self) { return o.get_accDescription(self, description); },
        [&](int index) {
            return Text(index == kSelf ? std::wstring() : source_->ChildDescription(index),
                        description);
        });
}

HRESULT LayerAccessible::get_accRole(VARIANT child, VARIANT* role) {
    if (role == nullptr) return E_POINTER;
    // Emptied before ForChild, so that a refusal leaves the client a valid, empty variant.
    SetEmpty(role);
    return ForChild(
        child, [&](IAccessible& o, VARIANT self) { return o.get_accRole(self, role); },
        [&](int index) {
            SetChildId(role, index == kSelf ? source_->Role() : source_->ChildRole(index));
            return S_OK;
        });
}

HRESULT LayerAccessible::get_accState(VARIANT child, VARIANT* state) {
    if (state == nullptr) return E_POINTER;
    SetEmpty(state);
    return ForChild(
        child, [&](IAccessible& o, VARIANT self) { return o.get_accState(self, state); },
        [&](int index) {
            SetChildId(state, index == kSelf ? source_->State() : source_->ChildState(index));
            return S_OK;
        });
}

// The child is not looked at: the answer is an empty text, S_FALSE, for whichever is named.
HRESULT LayerAccessible::get_accHelp(VARIANT, BSTR* help) {
    return Text({}, help);
}

HRESULT LayerAccessible::get_accHelpTopic(BSTR* file, VARIANT, LONG* topic) {
    // Either pointer may be null; what is given gets cleared.
    if (file != nullptr) *file = nullptr;
    if (topic != nullptr) *topic = 0;
    return S_FALSE;
}

HRESULT LayerAccessible::get_accKeyboardShortcut(VARIANT, BSTR* shortcut) {
    return Text({}, shortcut);
}

HRESULT LayerAccessible::get_accFocus(VARIANT* child) {
    if (child == nullptr) return E_POINTER;
    SetEmpty(child);
    if (source_ == nullptr) return CO_E_OBJNOTCONNECTED;
    // Only the window itself counts: when one of its child windows has the focus, the answer is
    // S_FALSE.
    if (GetFocus() != source_->Window()) return S_FALSE;
    // FocusedChild answers -1 when no child has the focus. That equals kSelf, so the client is
    // told CHILDID_SELF.
    SetChildId(child, ChildId(source_->FocusedChild()));
    return S_OK;
}

// The object keeps no selection, so a connected one answers S_FALSE with an empty variant.
HRESULT LayerAccessible::get_accSelection(VARIANT* children) {
    if (children == nullptr) return E_POINTER;
    SetEmpty(children);
    return source_ == nullptr ? CO_E_OBJNOTCONNECTED : S_FALSE;
}

HRESULT LayerAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    return ForChild(
        child, [&](IAccessible& o, VARIANT self) { return o.get_accDefaultAction(self, action); },
        [&](int index) {
            return Text(index == kSelf ? std::wstring() : source_->ChildDefaultAction(index),
                        action);
        });
}

HRESULT LayerAccessible::accSelect(LONG flags, VARIANT child) {
    return ForChild(
        child, [&](IAccessible& o, VARIANT self) { return o.accSelect(flags, self); },
        [&](int index) {
            // Taking the focus is the one request served for simple children. Other flags are
            // ignored when they come with it and give S_FALSE without it.
            if (index == kSelf || (flags & SELFLAG_TAKEFOCUS) == 0) return S_FALSE;
            return source_->FocusChild(index) ? S_OK : S_FALSE;
        });
}

HRESULT LayerAccessible::accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                     VARIANT child) {
    // Tested up front because the reply writes through all four pointers.
    if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) {
        return E_POINTER;
    }
    return ForChild(
        child,
        [&](IAccessible& o, VARIANT self) { return o.accLocation(left, top, width, height, self); },
        [&](int index) {
            // MSAA wants a size, not the far corner: left 100 and right 180 are reported as left
            // 100 and width 80.
            const RECT rect =
                index == kSelf ? source_->ScreenRect() : source_->ChildScreenRect(index);
            *left = rect.left;
            *top = rect.top;
            *width = rect.right - rect.left;
            *height = rect.bottom - rect.top;
            return S_OK;
        });
}

HRESULT LayerAccessible::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
    if (end == nullptr) return E_POINTER;
    SetEmpty(end);
    if (source_ == nullptr) return CO_E_OBJNOTCONNECTED;
    int index = kSelf;
    if (!Resolve(start, index)) return E_INVALIDARG;
    const int count =
        source_->ChildCount() + static_cast<int>(ChildWindowsOf(source_->Window()).size());
    // Stands for no move. Any negative target ends in S_FALSE, which also covers directions such
    // as up or left.
    int target = -2;
    if (index == kSelf && direction == NAVDIR_FIRSTCHILD && count > 0) target = 0;
    if (index == kSelf && direction == NAVDIR_LASTCHILD && count > 0) target = count - 1;
    // The step crosses from simple children to child windows: with 3 and 1 of them, the next after
    // index 2 is 3, the window, and index 3 has no next. The previous step crosses back in the
    // same way.
    if (index != kSelf && direction == NAVDIR_NEXT && index + 1 < count) target = index + 1;
    if (index != kSelf && direction == NAVDIR_PREVIOUS && index > 0) target = index - 1;
    if (target < 0) return S_FALSE;
    SetChildId(end, ChildId(target));
    return S_OK;
}

HRESULT LayerAccessible::accHitTest(LONG x, LONG y, VARIANT* child) {
    if (child == nullptr) return E_POINTER;
    SetEmpty(child);
    if (source_ == nullptr) return CO_E_OBJNOTCONNECTED;
    // The child windows lie over the client area's own children.
    const std::vector<HWND> windows = ChildWindowsOf(source_->Window());
    // A hit gives an id past the simple children: with 3 of those, the first window is index 3 and
    // id 4.
    for (std::size_t window = 0; window < windows.size(); ++window) {
        RECT rect{};
        GetWindowRect(windows[window], &rect);
        if (Contains(rect, x, y)) {
            SetChildId(child, ChildId(source_->ChildCount() + static_cast<int>(window)));
            return S_OK;
        }
    }
    // Where rectangles overlap, the child with the lowest index wins.
    for (int index = 0; index < source_->ChildCount(); ++index) {
        if (Contains(source_->ChildScreenRect(index), x, y)) {
            SetChildId(child, ChildId(index));
            return S_OK;
        }
    }
    // Reached when no child was hit: a point inside the client area belongs to the object itself,
    // one outside to nothing here.
    if (!Contains(source_->ScreenRect(), x, y)) return S_FALSE;
    SetChildId(child, CHILDID_SELF);
    return S_OK;
}

HRESULT LayerAccessible::accDoDefaultAction(VARIANT child) {
    return ForChild(
        child, [&](IAccessible& o, VARIANT self) { return o.accDoDefaultAction(self); },
        [&](int index) {
            // The object as a whole has no default action; a child whose source declines the
            // action gives the same answer.
            if (index == kSelf) return DISP_E_MEMBERNOTFOUND;
            return source_->DoChildDefaultAction(index) ? S_OK : DISP_E_MEMBERNOTFOUND;
        });
}

// Clients can read names and values here but not set them.
HRESULT LayerAccessible::put_accName(VARIANT, BSTR) {
    return E_NOTIMPL;
}

HRESULT LayerAccessible::put_accValue(VARIANT, BSTR) {
    return E_NOTIMPL;
}
