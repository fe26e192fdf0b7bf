// Reads and plays the real orlena.exe as an MSAA screen reader does, from a
// process of its own beside the game, in the Wine session of the test run:
// finds the game's window, walks AccessibleObjectFromWindow's object of its
// client area (the table) and of its status bar, sends keys to the window
// and follows the focus with a WinEvent hook.
// Usage: msaa_client ORLENA.exe
// Prints PASS and returns 0, or prints what failed and returns 1.

#include "platform/win32/windows_api.h"
// clang-format off
#include <oleacc.h>
// clang-format on

#include <chrono>
#include <cstdio>
#include <cwctype>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr wchar_t kTitle[] = L"Пасьянс \"Орлены Вей\"";
constexpr auto kDeadline = std::chrono::seconds(60);

struct WinEvent {
    DWORD event;
    HWND window;
    LONG object;
    LONG child;
};
std::vector<WinEvent> events;

void CALLBACK OnWinEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                         DWORD) {
    events.push_back({event, window, object, child});
}

std::string Utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

[[noreturn]] void Fail(const std::string& message) {
    std::printf("FAIL: %s\n", message.c_str());
    std::fflush(stdout);
    std::exit(1);
}

void Expect(bool condition, const std::string& message) {
    if (!condition) Fail(message);
}

// Handles messages (the hook's events come as messages) until `done` holds.
void WaitFor(const std::string& what, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        if (done()) return;
        if (std::chrono::steady_clock::now() > deadline) Fail("no " + what);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

VARIANT Child(LONG id) {
    VARIANT child{};
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

// An MSAA object and its simple children, read as a screen reader reads them.
class Accessible {
public:
    Accessible(HWND window, const std::string& what) {
        const HRESULT result =
            AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                       __uuidof(IAccessible), reinterpret_cast<void**>(&object_));
        char code[16];
        std::snprintf(code, sizeof code, "%08lX", static_cast<unsigned long>(result));
        Expect(SUCCEEDED(result) && object_ != nullptr,
               "no MSAA object for the " + what + " (" + code + ")");
    }
    ~Accessible() { object_->Release(); }
    Accessible(const Accessible&) = delete;
    Accessible& operator=(const Accessible&) = delete;

    LONG ChildCount() const {
        LONG count = -1;
        object_->get_accChildCount(&count);
        return count;
    }
    std::string Name(LONG id = CHILDID_SELF) const { return Text(&IAccessible::get_accName, id); }
    std::string Description(LONG id) const { return Text(&IAccessible::get_accDescription, id); }
    LONG Role(LONG id = CHILDID_SELF) const { return Number(&IAccessible::get_accRole, id); }
    LONG State(LONG id) const { return Number(&IAccessible::get_accState, id); }
    RECT Location(LONG id) const {
        LONG left = 0, top = 0, width = 0, height = 0;
        object_->accLocation(&left, &top, &width, &height, Child(id));
        return RECT{left, top, left + width, top + height};
    }
    // The child id that has the focus, CHILDID_SELF, or -1 when none.
    LONG Focus() const {
        VARIANT focus{};
        if (object_->get_accFocus(&focus) != S_OK || focus.vt != VT_I4) return -1;
        return focus.lVal;
    }
    // The window behind child `id` where that child is an object of its
    // own, not a simple element.
    HWND ChildObjectWindow(LONG id) const {
        IDispatch* dispatch = nullptr;
        if (object_->get_accChild(Child(id), &dispatch) != S_OK || dispatch == nullptr) {
            return nullptr;
        }
        IAccessible* child = nullptr;
        HWND window = nullptr;
        if (SUCCEEDED(dispatch->QueryInterface(__uuidof(IAccessible),
                                               reinterpret_cast<void**>(&child)))) {
            WindowFromAccessibleObject(child, &window);
            child->Release();
        }
        dispatch->Release();
        return window;
    }
    std::vector<std::string> ChildNames() const {
        std::vector<std::string> names;
        for (LONG id = 1; id <= ChildCount(); ++id) names.push_back(Name(id));
        return names;
    }

private:
    using TextGetter = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);
    using NumberGetter = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, VARIANT*);

    std::string Text(TextGetter getter, LONG id) const {
        BSTR text = nullptr;
        (object_->*getter)(Child(id), &text);
        const std::string out = text != nullptr ? Utf8(text) : std::string();
        SysFreeString(text);
        return out;
    }
    LONG Number(NumberGetter getter, LONG id) const {
        VARIANT value{};
        if (FAILED((object_->*getter)(Child(id), &value)) || value.vt != VT_I4) return -1;
        return value.lVal;
    }

    IAccessible* object_ = nullptr;
};

struct FindWindowOf {
    DWORD process;
    HWND found;
};

BOOL CALLBACK CheckWindow(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<FindWindowOf*>(context);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t title[64] = {};
    GetWindowTextW(window, title, 64);
    if (process == search->process && IsWindowVisible(window) && std::wstring(title) == kTitle) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// A key of the keyboard's main block pressed and released as the keyboard's
// messages bring it: its arrows, Home and End are extended keys.
void PressKey(HWND window, WORD virtualKey) {
    const bool extended = virtualKey != VK_RETURN && virtualKey != VK_SPACE;
    const LPARAM scan = (static_cast<LPARAM>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC)) |
                         (extended ? KF_EXTENDED : 0))
                        << 16;
    PostMessageW(window, WM_KEYDOWN, virtualKey, scan | 1);
    PostMessageW(window, WM_KEYUP, virtualKey, scan | 1 | (1LL << 30) | (1LL << 31));
}

// The child id of the last focus event of the window's client area, or 0.
LONG LastFocusEvent(HWND window) {
    for (auto event = events.rbegin(); event != events.rend(); ++event) {
        if (event->event == EVENT_OBJECT_FOCUS && event->window == window &&
            event->object == OBJID_CLIENT) {
            return event->child;
        }
    }
    return 0;
}

bool HasEvent(DWORD type, HWND window, LONG child) {
    for (const WinEvent& event : events) {
        if (event.event == type && event.window == window && event.child == child) return true;
    }
    return false;
}

bool FocusCuesHidden(HWND window) {
    return (SendMessageW(window, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) != 0;
}

// Whether Windows keeps a window's UI state of keyboard cues, as Windows
// does and Wine 8 does not (it answers WM_QUERYUISTATE with 0 always).
bool SystemKeepsUiState() {
    const HWND probe = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPED, 0, 0, 10, 10, nullptr,
                                       nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(probe, WM_CHANGEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS), 0);
    const bool kept = FocusCuesHidden(probe);
    DestroyWindow(probe);
    return kept;
}

bool IsCardName(const std::string& name, int place, int count) {
    const std::string tail = ", " + std::to_string(place) + " из " + std::to_string(count);
    return name.size() > tail.size() &&
           name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
}

// A Windows path for the program, which may be given as a path of this
// machine's file system (Wine's drive Z: is its root).
std::wstring WindowsPath(const wchar_t* path) {
    std::wstring out = path;
    if (!out.empty() && out[0] == L'/') out = L"Z:" + out;
    for (wchar_t& c : out) {
        if (c == L'/') c = L'\\';
    }
    return out;
}

void Check(HWND game) {
    Accessible table(game, "table");
    Expect(table.Role() == ROLE_SYSTEM_LIST, "the client area is not a list");
    Expect(table.Name() == "Ряд карт", "the table is named " + table.Name());
    // 3 cards, the pile, and the status bar's window as the client area's
    // child window.
    Expect(table.ChildCount() == 5, "the table has " + std::to_string(table.ChildCount()) +
                                        " children, not 3 cards, the pile and the status bar");
    for (LONG id = 1; id <= 3; ++id) {
        Expect(table.Role(id) == ROLE_SYSTEM_LISTITEM,
               "card " + std::to_string(id) + " is no list item");
        Expect(IsCardName(table.Name(id), id, 3),
               "card " + std::to_string(id) + " is named " + table.Name(id));
        Expect((table.State(id) & STATE_SYSTEM_FOCUSABLE) != 0, "a card is not focusable");
    }
    const RECT first = table.Location(1);
    const RECT second = table.Location(2);
    Expect(first.right - first.left == 71 && first.bottom - first.top == 96,
           "a card is not 71 x 96");
    Expect(second.left - first.left == 76 && second.top == first.top, "the cards are not 76 apart");
    Expect(table.Role(4) == ROLE_SYSTEM_PUSHBUTTON, "the pile is no button");
    Expect(table.Name(4) == "колода, 33 карты", "the pile is named " + table.Name(4));

    const HWND bar = FindWindowExW(game, nullptr, STATUSCLASSNAMEW, nullptr);
    Expect(bar != nullptr, "no status bar window");
    Expect(table.ChildObjectWindow(5) == bar,
           "the client area's tree does not lead to the status bar");
    Expect(table.ChildObjectWindow(1) == nullptr, "a card is not a simple element");
    {
        Accessible status(bar, "status bar");
        Expect(status.Role() == ROLE_SYSTEM_STATUSBAR, "the status bar is no status bar");
        const std::vector<std::string> panels = {"Карт в колоде: 33", "Карт на столе: 3",
                                                 "Удачных цепочек: 0", "Новая игра."};
        Expect(status.ChildNames() == panels, "the status bar reads " + status.Name(1) + " ...");
    }

    // The window has the focus, the pile within it; the keys move the focus.
    SetForegroundWindow(game);
    WaitFor("focus on the pile", [&] { return table.Focus() == 4; });
    Expect((table.State(4) & STATE_SYSTEM_FOCUSED) != 0, "the pile is not focused");
    const bool uiState = SystemKeepsUiState();
    if (uiState) Expect(FocusCuesHidden(game), "focus cues shown before any key");
    const struct {
        WORD key;
        LONG focused;
    } steps[] = {{VK_LEFT, 3}, {VK_HOME, 1}, {VK_RIGHT, 2}, {VK_END, 4}};
    for (const auto& step : steps) {
        events.clear();
        PressKey(game, step.key);
        WaitFor("focus event on child " + std::to_string(step.focused),
                [&] { return LastFocusEvent(game) == step.focused; });
        Expect(table.Focus() == step.focused, "get_accFocus disagrees with the focus event");
    }
    if (uiState) Expect(!FocusCuesHidden(game), "focus cues hidden after keys");

    // Enter on the pile deals a fourth card, announced on the focused pile.
    events.clear();
    PressKey(game, VK_RETURN);
    WaitFor("a fourth card", [&] { return table.ChildCount() == 6; });
    // The hook's events come as messages of their own, after the answers.
    WaitFor("reorder event for the deal",
            [&] { return HasEvent(EVENT_OBJECT_REORDER, game, CHILDID_SELF); });
    Expect(IsCardName(table.Name(4), 4, 4), "the dealt card is named " + table.Name(4));
    Expect(table.Name(5) == "колода, 32 карты", "the pile is named " + table.Name(5));
    Expect(table.Focus() == 5, "the pile lost the focus with the deal");
    WaitFor("the deal's announcement",
            [&] { return HasEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, game, 5); });
    const std::string card = table.Name(4).substr(0, table.Name(4).find(','));
    const std::string said = table.Description(5);
    Expect(said == "Сдан " + card + ". В колоде 32 карты." ||
               said == "Сдана " + card + ". В колоде 32 карты.",
           "the deal was announced as " + said);
    {
        Accessible status(bar, "status bar");
        Expect(status.Name(1) == "Карт в колоде: 32", "the status bar reads " + status.Name(1));
    }

    // A mouse press on the table hides the cues again.
    PostMessageW(game, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(400, 300));
    PostMessageW(game, WM_LBUTTONUP, 0, MAKELPARAM(400, 300));
    if (uiState)
        WaitFor("focus cues hidden by a mouse press", [&] { return FocusCuesHidden(game); });
    if (!uiState) std::printf("note: this system keeps no UI state of windows; cues unchecked\n");
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::printf("usage: msaa_client ORLENA.exe\n");
        return 2;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    std::wstring command = L"\"" + WindowsPath(argv[1]) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION game{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &game)) {
        Fail("cannot start the game");
    }
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, &OnWinEvent,
                                               game.dwProcessId, 0, WINEVENT_OUTOFCONTEXT);
    Expect(hook != nullptr, "no WinEvent hook");

    FindWindowOf search{game.dwProcessId, nullptr};
    WaitFor("game window", [&] {
        EnumWindows(&CheckWindow, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
    });
    Check(search.found);

    PostMessageW(search.found, WM_CLOSE, 0, 0);
    WaitFor("game's end", [&] { return WaitForSingleObject(game.hProcess, 0) == WAIT_OBJECT_0; });
    DWORD code = 1;
    GetExitCodeProcess(game.hProcess, &code);
    Expect(code == 0, "the game ended with exit code " + std::to_string(code));
    UnhookWinEvent(hook);
    CloseHandle(game.hThread);
    CloseHandle(game.hProcess);
    CoUninitialize();
    std::printf(
        "PASS: the table's cards and pile, the status bar's panels, focus events for keys "
        "and a deal by Enter with its announcement, as MSAA reads them\n");
    return 0;
}
