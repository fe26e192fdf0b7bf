#pragma once

#include <string>

#include "platform/win32/windows_api.h"
// clang-format off
#include <oleacc.h>
// clang-format on

// What one of the layer's MSAA objects reports: an object of a window's
// client area with simple children, which MSAA knows by child id, index + 1.
// Rectangles are in device pixels of the screen.
class AccessibleSource {
public:
    virtual HWND Window() const = 0;
    virtual std::wstring Name() const = 0;
    virtual LONG Role() const = 0;
    virtual LONG State() const = 0;
    virtual RECT ScreenRect() const = 0;

    virtual int ChildCount() const = 0;
    virtual std::wstring ChildName(int index) const = 0;
    virtual std::wstring ChildDescription(int) const { return {}; }
    virtual LONG ChildRole(int index) const = 0;
    virtual LONG ChildState(int index) const = 0;
    virtual RECT ChildScreenRect(int index) const = 0;
    virtual std::wstring ChildDefaultAction(int) const { return {}; }
    // The child with the keyboard focus while the window has it, or -1.
    virtual int FocusedChild() const { return -1; }
    // Asked by assistive technology; false where the child cannot.
    virtual bool DoChildDefaultAction(int) { return false; }
    virtual bool FocusChild(int) { return false; }

protected:
    ~AccessibleSource() = default;
};

// An IAccessible that answers from an AccessibleSource, handed to assistive
// technology for the window's OBJID_CLIENT. One object serves all simple
// children. After them come the window's child windows (the status bar), as
// the objects Windows makes for them, so that the window's tree still leads
// to them, as the standard client object's does.
// The window that owns the source holds one reference and disconnects the
// object when the source goes; the object then answers that it is gone.
class LayerAccessible final : public IAccessible {
public:
    // A new object with one reference, the caller's.
    static LayerAccessible* Create(AccessibleSource& source);
    // The source is gone: every call now fails.
    void Disconnect() { source_ = nullptr; }
    // The answer to a WM_GETOBJECT for this object.
    LRESULT Answer(WPARAM wParam);

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // IDispatch: not offered; MSAA clients call IAccessible directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override;

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

private:
    explicit LayerAccessible(AccessibleSource& source) : source_(&source) {}
    ~LayerAccessible() = default;

    // The child index of `child` (-1 for the object itself); false when the
    // variant names neither. Indexes from the source's ChildCount on are the
    // child windows'.
    bool Resolve(const VARIANT& child, int& index) const;
    // The child window of index `index`, if it is one.
    HWND ChildWindow(int index) const;
    // The answer about `child`: for a child window, `forward(object, self)`
    // on the object Windows makes for it; for the object itself or a simple
    // child, `reply(index)`. Fails while disconnected and for a child that
    // does not exist.
    template <typename Forward, typename Reply>
    HRESULT ForChild(const VARIANT& child, Forward forward, Reply reply) const;

    ULONG references_ = 1;
    AccessibleSource* source_;
};

// A BSTR of `text`, from oleaut32, which oleacc loads and the program does
// not import itself; nullptr when it cannot be made.
BSTR NewBstr(const std::wstring& text);
