#include "platform/application.h"

#include <QIcon>

#include "platform/exception.h"
#include "platform/handler_guard.h"
#include "platform/message_box.h"
#include "platform/qt_convert.h"
#include "resources/resource_paths.h"

TApplication* Application = nullptr;

namespace {

// The window's icon: one 32 x 32 picture.
constexpr int kWindowIconSize = 32;

}  // namespace

void ShowHandlerException(const std::exception& error) {
    // Without an application object there is no box to show it in.
    if (Application == nullptr) throw;
    Application->ShowException(error);
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    Application = this;
}

TApplication::~TApplication() {
    DestroyMainForm();
    Application = nullptr;
}

void TApplication::Initialize() {
    // The loop ends on Terminate alone, not when a box or the window closes.
    setQuitOnLastWindowClosed(false);
    setFont(ToQFont(TFont{}));
    setWindowIcon(QIcon(IconPath(kWindowIconSize)));
}

void TApplication::AdoptMainForm(TForm* form, std::function<void()> clearReference) {
    mainForm_.reset(form);
    clearMainFormReference_ = std::move(clearReference);
    terminated_ = false;
}

void TApplication::ExpectNoMainForm() const {
    if (mainForm_) throw Exception("The application has a main form already.");
}

void TApplication::Run() {
    if (!mainForm_ || terminated_) return;
    mainForm_->Show();
    if (!terminated_) exec();
}

void TApplication::Terminate() {
    terminated_ = true;
    exit(0);
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags) {
    if (flags != MB_OK) throw Exception("MessageBox supports the flags MB_OK only.");
    ShowModalBox(QMessageBox::NoIcon, caption, text, ActiveOwner());
    return IDOK;
}

void TApplication::ShowException(const std::exception& error) {
    const bool outOfMemory = dynamic_cast<const std::bad_alloc*>(&error) != nullptr;
    ShowModalBox(QMessageBox::Critical, title_, outOfMemory ? "Out of memory." : error.what(),
                 ActiveOwner());
}

QWidget* TApplication::ActiveOwner() const {
    if (mainForm_ && mainForm_->Visible()) return mainForm_->Window();
    return nullptr;
}

void TApplication::DestroyMainForm() {
    if (!mainForm_) return;
    mainForm_->BeforeDestruction();
    mainForm_.reset();
    if (clearMainFormReference_) clearMainFormReference_();
    clearMainFormReference_ = nullptr;
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const Exception& error) {
        ShowException(error);
    } catch (const std::bad_alloc& error) {
        ShowException(error);
    }
    return false;
}
