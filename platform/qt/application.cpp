#include "platform/application.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>

#include "platform/exception.h"
#include "platform/qt/accessible_factory.h"
#include "platform/qt/application_native.h"
#include "platform/qt/display_failure_report.h"
#include "platform/qt/form_native.h"
#include "platform/qt/message_box.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/utf8_locale.h"
#include "resources/resource_paths.h"

namespace {

// The window's icon: one 32 x 32 picture.
constexpr int kWindowIconSize = 32;

}  // namespace

// QApplication keeps referring to argc and argv, so both must outlive it.
TApplication::Native::Native(TApplication& owner, int& argc, char** argv)
    : QApplication(argc, argv), owner_(owner) {}

// Null while there is no visible main form; a box then has no owner window.
QWidget* TApplication::Native::ActiveOwner() const {
    const TForm* form = owner_.MainForm();
    if (form != nullptr && form->Visible()) return form->GetNative().Window();
    return nullptr;
}

// Catches what escapes while an event is delivered, so that it does not unwind through Qt's event
// loop. The event then counts as not handled; exceptions of other types pass through.
bool TApplication::Native::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const Exception& error) {
        owner_.ShowException(error);
    } catch (const std::bad_alloc& error) {
        owner_.ShowException(error);
    }
    return false;
}

TApplication::TApplication(int& argc, char** argv) {
    UseUtf8CharacterType();
    // Without a display Qt would abort inside QApplication's constructor.
    DisplayFailureReport displayFailure;
    // displayFailure must span exactly this construction, where a missing display would show
    // itself.
    native_ = std::make_unique<Native>(*this, argc, argv);
    displayFailure.End();
    InstallAccessibleFactory();
    Application = this;
}

TApplication::~TApplication() {
    // The form's widgets must go before the QApplication in native_, which is destroyed after this
    // body.
    DestroyMainForm();
    Application = nullptr;
}

void TApplication::Initialize() {
    // The loop ends on Terminate alone, not when a box or the window closes.
    native_->setQuitOnLastWindowClosed(false);
    native_->setFont(ToQFont(TFont{}));
    native_->setWindowIcon(QIcon(IconPath(kWindowIconSize)));
}

// On X11 the window's class (the second string of WM_CLASS) is the
// application's name, which desktops match with an entry's file name and its
// StartupWMClass; on Wayland the app id is the desktop file name.
void TApplication::SetDesktopId(const std::string& id) {
    QCoreApplication::setApplicationName(ToQString(id));
    QGuiApplication::setDesktopFileName(ToQString(id));
}

void TApplication::Run() {
    if (!mainForm_ || terminated_) return;
    mainForm_->Show();
    // Showing the form can run handlers that call Terminate. An exit asked for before exec() does
    // not stop the loop started later, so the flag is tested again.
    if (!terminated_) native_->exec();
}

void TApplication::Terminate() {
    terminated_ = true;
    native_->exit(0);
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags) {
    if (flags != MB_OK) throw Exception("MessageBox supports the flags MB_OK only.");
    ShowModalBox(QMessageBox::NoIcon, caption, text, native_->ActiveOwner());
    return IDOK;
}

void TApplication::ShowException(const std::exception& error) {
    const bool outOfMemory = dynamic_cast<const std::bad_alloc*>(&error) != nullptr;
    ShowModalBox(QMessageBox::Critical, title_, outOfMemory ? kOutOfMemoryMessage : error.what(),
                 native_->ActiveOwner());
}
