#include "platform/menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "platform/form.h"
#include "platform/qt/form_native.h"
#include "platform/qt/menu_native.h"
#include "platform/qt/qt_convert.h"

namespace {

// The menu bar belongs to the window: its height is part of the window's
// outer size, which the centring and the fireworks read. A desktop-wide menu
// exported over D-Bus would take it out of the window, and merely asking for
// one starts Qt's D-Bus thread.
QMenuBar* NewMenuBarInWindow(QWidget* window) {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    return new QMenuBar(window);
}

// The native side of a new item in `container`, whose Qt objects belong to `owner`.
std::unique_ptr<TMenuItem::Native> NewItem(QWidget* owner, QWidget* container) {
    auto native = std::make_unique<TMenuItem::Native>();
    native->owner = owner;
    native->action = new QAction(owner);
    container->addAction(native->action);
    return native;
}

void RunItemWhenChosen(TMenuItem& item, QAction* action) {
    QObject::connect(action, &QAction::triggered, [&item, action] {
        // Qt flips the mark of a checkable action when it is chosen; the
        // item's mark changes only through SetChecked.
        action->setChecked(item.Checked());
        item.Click();
    });
}

// F10 takes the keyboard to the menu bar, as it does on the other platforms,
// where Qt's bar answers to Alt alone: a press and release of Alt on the
// window, which the bar watches, put it in its keyboard mode on the first
// menu's title. Escape then gives the keyboard back to where it was.
void OpenWithF10(QMenuBar* bar) {
    QWidget* window = bar->window();
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    QObject::connect(f10, &QShortcut::activated, bar, [window] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &press);
        QCoreApplication::sendEvent(window, &release);
    });
}

}  // namespace

TMainMenu::TMainMenu(TForm& owner) : native_(std::make_unique<Native>()) {
    native_->bar = NewMenuBarInWindow(owner.GetNative().Window());
    owner.GetNative().SetMenuBar(native_->bar);
    OpenWithF10(native_->bar);
}

TMainMenu::~TMainMenu() = default;

QMenu* TMenuItem::Native::Submenu() {
    if (!submenu) {
        submenu = new QMenu(owner);
        action->setMenu(submenu.data());
    }
    return submenu;
}

TMenuItem::TMenuItem(TMainMenu& menu) {
    QMenuBar* bar = menu.GetNative().bar;
    native_ = NewItem(bar->window(), bar);
    RunItemWhenChosen(*this, native_->action);
}

TMenuItem::TMenuItem(TMenuItem& parent) {
    native_ = NewItem(parent.native_->owner, parent.native_->Submenu());
    RunItemWhenChosen(*this, native_->action);
}

TMenuItem::~TMenuItem() {
    delete native_->action;
    delete native_->submenu;
}

std::string TMenuItem::Caption() const {
    return ToStdString(native_->action->text());
}

void TMenuItem::SetCaption(const std::string& caption) {
    native_->action->setText(ToQString(caption));
}

void TMenuItem::SetChecked(bool checked) {
    checked_ = checked;
    // Only a checked item is checkable, so that unchecked items show no box.
    native_->action->setCheckable(checked);
    native_->action->setChecked(checked);
}

// Qt shows the key beside the caption and takes it from anywhere in the
// window while the window is active (so not while a box is open).
void TMenuItem::SetShortCut(TShortCut shortCut) {
    shortCut_ = shortCut;
    QKeySequence keys;
    if (shortCut == TShortCut::F1) keys = QKeySequence(Qt::Key_F1);
    if (shortCut == TShortCut::F2) keys = QKeySequence(Qt::Key_F2);
    native_->action->setShortcut(keys);
}
