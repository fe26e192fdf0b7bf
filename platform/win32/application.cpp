#include "platform/application.h"

#include "platform/exception.h"
#include "platform/win32/application_native.h"
#include "platform/win32/form_native.h"
#include "platform/win32/message_box.h"
#include "platform/win32/windows_api.h"

HWND TApplication::Native::ActiveOwner() const {
    const TForm* form = owner_.MainForm();
    if (form != nullptr && form->Visible()) return form->GetNative().Handle();
    return nullptr;
}

TApplication::TApplication(int& /*argc*/, char** /*argv*/)
    : native_(std::make_unique<Native>(*this)) {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof(controls);
    controls.dwICC = ICC_BAR_CLASSES;
    InitCommonControlsEx(&controls);
    // A successful CoInitializeEx, S_FALSE included, has to be matched by one CoUninitialize; a
    // failed one must not be.
    native_->comInitialized =
        SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
    Application = this;
}

TApplication::~TApplication() {
    // The main form goes first, while Application is still set and COM still initialized.
    DestroyMainForm();
    Application = nullptr;
    if (native_->comInitialized) CoUninitialize();
}

void TApplication::Initialize() {
    // The program's icon comes with the class of its windows.
    RegisterFormWindowClass();
}

// Windows derives one AppUserModelID from the program's path for its windows
// and for a shortcut to it, so that a pinned shortcut and the running game
// are one taskbar button. An explicit id would have to be written into every
// shortcut as well; the derived one needs none.
void TApplication::SetDesktopId(const std::string&) {}

void TApplication::Run() {
    if (!mainForm_ || terminated_) return;
    mainForm_->Show();
    // Showing the form may already have called Terminate, which posts no WM_QUIT before the loop
    // runs; without this check the loop would wait for one.
    if (terminated_) return;
    // The loop ends with WM_QUIT, which Terminate posts only while it runs, so
    // that no quit message is left behind for a later loop.
    native_->loopRunning = true;
    MSG message;
    // GetMessageW returns 0 for WM_QUIT and -1 on an error; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    native_->loopRunning = false;
}

void TApplication::Terminate() {
    terminated_ = true;
    if (native_->loopRunning) PostQuitMessage(0);
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags) {
    if (flags != MB_OK) throw Exception("MessageBox supports the flags MB_OK only.");
    ShowModalBox(native_->ActiveOwner(), caption, text, BoxIcon::None);
    return IDOK;
}

void TApplication::ShowException(const std::exception& error) {
    const bool outOfMemory = dynamic_cast<const std::bad_alloc*>(&error) != nullptr;
    ShowModalBox(native_->ActiveOwner(), title_, outOfMemory ? kOutOfMemoryMessage : error.what(),
                 BoxIcon::Error);
}
