#include "platform/application.h"

#include <emscripten/emscripten.h>

#include "platform/exception.h"
#include "platform/web/application_native.h"
#include "platform/web/page.h"

TApplication::TApplication(int&, char**) : native_(std::make_unique<Native>()) {
    Application = this;
}

// Reached when the start-up code ends without a message loop, as after an
// exception while the window is built.
TApplication::~TApplication() {
    DestroyMainForm();
    Application = nullptr;
    orlena_application_ended();
}

// The page carries the icon and the fonts.
void TApplication::Initialize() {}

// The browser's event loop is the message loop: once the main form is shown,
// the program's start-up code ends here, keeping the runtime, and everything
// after it comes as events from the page. The objects the start-up code made
// live on, as they do while a desktop loop runs; their memory lies above the
// stack that later events use.
// The page is known by its address and its manifest.
void TApplication::SetDesktopId(const std::string&) {}

void TApplication::Run() {
    if (!mainForm_ || terminated_) return;
    mainForm_->Show();
    if (terminated_) return;
    emscripten_exit_with_live_runtime();
}

// The window goes once the current event has been handled; the page then
// says that the game has ended.
void TApplication::Terminate() {
    if (terminated_) return;
    terminated_ = true;
    orlena_application_terminate();
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags) {
    if (flags != MB_OK) throw Exception("MessageBox supports the flags MB_OK only.");
    orlena_show_box(caption.c_str(), text.c_str(), 0);
    return IDOK;
}

void TApplication::ShowException(const std::exception& error) {
    const bool outOfMemory = dynamic_cast<const std::bad_alloc*>(&error) != nullptr;
    orlena_show_box(title_.c_str(), outOfMemory ? kOutOfMemoryMessage : error.what(), 1);
}
