/*
 * Finds message boxes open on the current thread, records what they show and closes them through
 * their OK button. Each timer tick enumerates the thread's windows; a visible dialog is read once
 * the closer is ready, handed to the closer's Note, and only then sent the command that ends it.
 * The timer callback has no context argument, so the watch reaches its closer through a static
 * pointer.
 */
#include "modal_box_closer.h"

#include <string>

#include "platform/application.h"
#include "platform/win32/utf16.h"
#include "platform/win32/windows_api.h"
#include "win32_native.h"

// On Windows a message box is a dialog window of this thread; a thread timer,
// whose ticks the box's own message loop dispatches, looks for it.
class ModalBoxCloser::Watch {
public:
    explicit Watch(ModalBoxCloser& closer) {
        // Set before the timer starts, so that a tick finds its closer.
        active_ = &closer;
        // With no window, SetTimer ignores the id passed in and returns a new one, which KillTimer
        // needs later.
        timer_ = SetTimer(nullptr, 0, 5, &Watch::Poll);
    }
    ~Watch() {
        // KillTimer does not remove a WM_TIMER already posted; Poll's null check covers a tick
        // that arrives after this.
        KillTimer(nullptr, timer_);
        active_ = nullptr;
    }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    static bool IsBox(HWND window) {
        // "#32770" is the system's class for dialogs. A box that is not yet visible is left for a
        // later tick.
        return ClassOf(window) == L"#32770" && IsWindowVisible(window);
    }

    static BOOL CALLBACK NoteBox(HWND window, LPARAM open) {
        if (IsBox(window)) *reinterpret_cast<bool*>(open) = true;
        // TRUE keeps the enumeration going, so a later window that is no box cannot reset the
        // flag.
        return TRUE;
    }

private:
    static void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD) {
        if (active_ != nullptr) EnumThreadWindows(GetCurrentThreadId(), &CloseIfBox, 0);
    }

    static std::wstring ClassOf(HWND window) {
        wchar_t name[64] = {};
        GetClassNameW(window, name, 64);
        return name;
    }

    static std::string TextOf(HWND window) {
        // The extra character is room for the terminator; the resize then keeps just the
        // characters actually copied.
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(
            GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
        return Utf8FromUtf16(text);
    }

    // The system's error icon, which a box shows as it is.
    static SeenIcon IconOf(HICON icon) {
        if (icon == nullptr) return SeenIcon::None;
        // LoadIconW returns a shared handle for a system icon, so comparing handles is enough to
        // recognise it.
        return icon == LoadIconW(nullptr, IDI_ERROR) ? SeenIcon::Error : SeenIcon::Other;
    }

    // Notes a control of the box: its text, its icon, its buttons.
    static BOOL CALLBACK NoteControl(HWND control, LPARAM seenBox) {
        SeenBox& seen = *reinterpret_cast<SeenBox*>(seenBox);
        // Hidden controls count neither as buttons nor as text.
        if (!IsWindowVisible(control)) return TRUE;
        const std::wstring name = ClassOf(control);
        if (name == L"Button") {
            ++seen.buttonCount;
            seen.okButton = seen.okButton || GetDlgCtrlID(control) == IDOK;
        } else if (name == L"Static") {
            const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
            // The type is a field within the style bits, so it is masked out before comparing.
            if ((style & SS_TYPEMASK) == SS_ICON) {
                const SeenIcon icon =
                    IconOf(reinterpret_cast<HICON>(SendMessageW(control, STM_GETICON, 0, 0)));
                // An icon control that holds no icon does not erase one noted earlier.
                if (icon != SeenIcon::None) seen.icon = icon;
            } else {
                // Texts of several static controls are joined in enumeration order, with no
                // separator.
                seen.text += TextOf(control);
            }
        }
        return TRUE;
    }

    static SeenOwner OwnerOf(HWND box) {
        const HWND owner = GetWindow(box, GW_OWNER);
        if (owner == nullptr) return SeenOwner::None;
        const TForm* main = Application->MainForm();
        return main != nullptr && owner == WindowOf(*main) ? SeenOwner::MainForm : SeenOwner::Other;
    }

    static BOOL CALLBACK CloseIfBox(HWND window, LPARAM) {
        if (!IsBox(window)) return TRUE;
        ModalBoxCloser& closer = *active_;
        // The box stays open while the closer is not ready; a later tick asks again.
        if (!closer.Ready()) return TRUE;
        SeenBox seen;
        seen.caption = TextOf(window);
        seen.owner = OwnerOf(window);
        RECT bounds{};
        GetWindowRect(window, &bounds);
        seen.bounds = TRect{bounds.left, bounds.top, bounds.right, bounds.bottom};
        EnumChildWindows(window, &NoteControl, reinterpret_cast<LPARAM>(&seen));
        // Runs before the OK command, so the box is still open while the closer handles it.
        closer.Note(seen);
        // The OK button's command, as a click on it sends.
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(window, IDOK)));
        return TRUE;
    }

    static inline ModalBoxCloser* active_ = nullptr;
    UINT_PTR timer_ = 0;
};

ModalBoxCloser::ModalBoxCloser(std::function<void(const SeenBox&)> onBox)
    : onBox_(std::move(onBox)), watch_(std::make_unique<Watch>(*this)) {}

// Defined here, where Watch is a complete type, as deleting it through a unique_ptr requires.
ModalBoxCloser::~ModalBoxCloser() = default;

bool ModalBoxCloser::BoxOpen() {
    bool open = false;
    // Needs no live closer, since it enumerates the windows itself.
    EnumThreadWindows(GetCurrentThreadId(), &Watch::NoteBox, reinterpret_cast<LPARAM>(&open));
    return open;
}
