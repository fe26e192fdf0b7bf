/*
 * Builds a form from a FormWindow with a ClientSurface as its central widget. The client size is
 * set on the surface, and UpdateWindowSize then makes the layout fit the outer window around it
 * and the menu bar. Colour changes and repaints go to the surface, while caption, position and
 * visibility go to the window. Closing the main form ends the application's loop;
 * BeforeDestruction hides the window and runs OnDestroy once.
 */
#include "platform/form.h"

#include <QLayout>
#include <QMenuBar>

#include "platform/application.h"
#include "platform/client_surface.h"
#include "platform/form_window.h"
#include "platform/handler_guard.h"
#include "platform/qt_convert.h"
#include "platform/screen.h"

namespace {

// The colour of a form that has not been given one: the light grey of
// buttons and dialogs.
constexpr TColor kButtonFaceColor = 0xF0F0F0;
constexpr int kInitialClientWidth = 320;
constexpr int kInitialClientHeight = 240;

}  // namespace

TForm::TForm(TApplication& owner)
    : owner_(owner),
      window_(std::make_unique<FormWindow>(*this)),
      surface_(new ClientSurface(*this, window_.get())),
      canvas_(*surface_),
      color_(kButtonFaceColor) {
    // CustomizeWindowHint drops Qt's default decorations, so just the ones listed appear and there
    // is no maximise button.
    window_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                            Qt::WindowCloseButtonHint);
    window_->setFont(ToQFont(TFont{}));
    // The window owns its central widget and deletes it, so the form holds surface_ as a plain
    // pointer and must not delete it.
    window_->setCentralWidget(surface_);
    // The window is exactly as large as the menu bar and the client area.
    window_->layout()->setSizeConstraint(QLayout::SetFixedSize);
    surface_->SetClientSize(kInitialClientWidth, kInitialClientHeight);
    UpdateWindowSize();
}

TForm::~TForm() = default;

std::string TForm::Caption() const {
    return ToStdString(window_->windowTitle());
}

void TForm::SetCaption(const std::string& caption) {
    window_->setWindowTitle(ToQString(caption));
}

int TForm::ClientWidth() const {
    return surface_->width();
}

int TForm::ClientHeight() const {
    return surface_->height();
}

void TForm::SetClientWidth(int width) {
    surface_->SetClientSize(width, ClientHeight());
    UpdateWindowSize();
}

void TForm::SetClientHeight(int height) {
    surface_->SetClientSize(ClientWidth(), height);
    UpdateWindowSize();
}

void TForm::UpdateWindowSize() const {
    // Menu captions change the menu bar's height without telling the hidden
    // window, so the size is worked out afresh.
    window_->layout()->invalidate();
    window_->layout()->activate();
}

// A menu caption may have changed since the last layout, so the size is brought up to date before
// it is read.
int TForm::Width() const {
    UpdateWindowSize();
    return window_->frameGeometry().width();
}

int TForm::Height() const {
    UpdateWindowSize();
    return window_->frameGeometry().height();
}

// For a top-level window both x() and move() count from the frame's corner, so a value read here
// can be passed back to SetLeft unchanged.
int TForm::Left() const {
    return window_->x();
}

int TForm::Top() const {
    return window_->y();
}

void TForm::SetLeft(int left) {
    window_->move(left, Top());
}

void TForm::SetTop(int top) {
    window_->move(Left(), top);
}

void TForm::SetColor(TColor color) {
    if (color == color_) return;
    color_ = color;
    surface_->Invalidate();
}

void TForm::Repaint() {
    surface_->RepaintNow();
}

void TForm::FlushCanvas() {
    surface_->FlushImmediateDrawing();
}

double TForm::PixelRatio() const {
    return window_->devicePixelRatioF();
}

void TForm::Show() {
    // Centres on the first showing alone; later ones leave the window where it was last placed.
    // Width and Height refresh the layout first, so a menu added earlier is counted.
    if (!shownBefore_ && position_ == TPosition::poDesktopCenter) {
        window_->move(DesktopCenterOffset(DesktopWidth(), Width()),
                      DesktopCenterOffset(DesktopHeight(), Height()));
    }
    shownBefore_ = true;
    window_->show();
}

bool TForm::Visible() const {
    return window_->isVisible();
}

void TForm::Close() {
    window_->close();
}

void TForm::CloseRequested() {
    // A form other than the main one leaves the message loop running.
    if (owner_.MainForm() == this) owner_.Terminate();
}

void TForm::BeforeDestruction() {
    if (destructionBegun_) return;
    // Set before the handler runs, so a nested call made from OnDestroy returns at once.
    destructionBegun_ = true;
    window_->hide();
    // An empty std::function throws when called, hence the test. RunHandler shows an Exception or
    // a failed allocation in a box, so neither stops the destruction.
    if (OnDestroy) RunHandler(OnDestroy);
}

QWidget* TForm::Window() const {
    return window_.get();
}

QWidget* TForm::ClientArea() const {
    return surface_;
}

void TForm::SetMenuBar(QMenuBar* menuBar) {
    // The menu stays inside the window, as part of the fixed outer size.
    menuBar->setNativeMenuBar(false);
    // The window takes ownership of the menu bar, whose height then counts in the outer size.
    window_->setMenuBar(menuBar);
    UpdateWindowSize();
}
