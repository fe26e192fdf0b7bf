/*
 * Puts a TForm on screen as a fixed-size Qt main window and passes the form's calls on to that
 * window or to the surface at its centre. Sizes flow one way: the surface takes ClientWidth and
 * ClientHeight, the layout adds the menu bar, and the window follows. Width and Height therefore
 * redo the layout before they measure.
 */
#include "platform/form.h"

#include <QLayout>
#include <QMenuBar>

#include "platform/qt/client_surface.h"
#include "platform/qt/form_native.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_convert.h"
#include "platform/screen.h"

// The surface's constructor takes the window's pointer, so window_ has to be initialised first.
// setCentralWidget then makes the window the surface's owner, which is why surface_ is a plain
// pointer that is not deleted here.
TForm::Native::Native(TForm& form)
    : window_(std::make_unique<FormWindow>(form)),
      surface_(new ClientSurface(form, window_.get())) {
    // CustomizeWindowHint switches off the default decorations, so just the listed ones are asked
    // for; there is no maximise button, in keeping with the fixed size.
    window_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                            Qt::WindowCloseButtonHint);
    window_->setFont(ToQFont(TFont{}));
    window_->setCentralWidget(surface_);
    // The window is exactly as large as the menu bar and the client area.
    window_->layout()->setSizeConstraint(QLayout::SetFixedSize);
    surface_->SetClientSize(form.ClientWidth(), form.ClientHeight());
    UpdateWindowSize();
}

TForm::Native::~Native() = default;

QWidget* TForm::Native::Window() const {
    return window_.get();
}

QWidget* TForm::Native::ClientArea() const {
    return surface_;
}

void TForm::Native::SetMenuBar(QMenuBar* menuBar) {
    // The menu stays inside the window, as part of the fixed outer size.
    menuBar->setNativeMenuBar(false);
    window_->setMenuBar(menuBar);
    UpdateWindowSize();
}

void TForm::Native::UpdateWindowSize() const {
    // invalidate() drops the cached size hints and lets activate() work again; activate() then
    // resizes the window at once instead of at a later layout event.
    window_->layout()->invalidate();
    window_->layout()->activate();
}

// Native's constructor calls ClientWidth and ClientHeight while this form is still being built, so
// they must not rely on members initialised after native_.
TForm::TForm(TApplication& owner)
    : owner_(owner), native_(std::make_unique<Native>(*this)), canvas_(*this) {}

TForm::~TForm() = default;

std::string TForm::Caption() const {
    return ToStdString(native_->Window()->windowTitle());
}

void TForm::SetCaption(const std::string& caption) {
    native_->Window()->setWindowTitle(ToQString(caption));
}

void TForm::ResizeClient() {
    native_->Surface().SetClientSize(ClientWidth(), ClientHeight());
    native_->UpdateWindowSize();
}

int TForm::Width() const {
    native_->UpdateWindowSize();
    return native_->Window()->frameGeometry().width();
}

int TForm::Height() const {
    native_->UpdateWindowSize();
    return native_->Window()->frameGeometry().height();
}

int TForm::Left() const {
    return native_->Window()->x();
}

int TForm::Top() const {
    return native_->Window()->y();
}

void TForm::SetLeft(int left) {
    native_->Window()->move(left, Top());
}

void TForm::SetTop(int top) {
    native_->Window()->move(Left(), top);
}

void TForm::InvalidateClient() {
    native_->Surface().Invalidate();
}

void TForm::Repaint() {
    native_->Surface().RepaintNow();
}

void TForm::FlushCanvas() {
    native_->Surface().FlushImmediateDrawing();
}

double TForm::PixelRatio() const {
    return native_->Window()->devicePixelRatioF();
}

// Qt keeps no keyboard-cue state of a window's own: the program's cue is all.
void TForm::ShowKeyboardCues(bool) {}

void TForm::CentreOnScreen() {
    // Width() and Height() include the window frame. The screen's origin is added because a
    // primary screen may begin at, say, x = 1920 in a desktop of several monitors.
    native_->Window()->move(ScreenLeft() + DesktopCenterOffset(ScreenWidth(), Width()),
                            ScreenTop() + DesktopCenterOffset(ScreenHeight(), Height()));
}

void TForm::ShowOnScreen() {
    native_->Window()->show();
}

bool TForm::Visible() const {
    return native_->Window()->isVisible();
}

void TForm::Close() {
    // This raises FormWindow::closeEvent and so the form's CloseRequested; HideWindow does not.
    native_->Window()->close();
}

void TForm::HideWindow() {
    native_->Window()->hide();
}
