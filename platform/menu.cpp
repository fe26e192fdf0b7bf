#include "platform/menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "platform/form.h"
#include "platform/handler_guard.h"
#include "platform/qt_convert.h"

namespace {

// The menu bar belongs to the window: its height is part of the window's
// outer size, which the centring and the fireworks read. A desktop-wide menu
// exported over D-Bus would take it out of the window, and merely asking for
// one starts Qt's D-Bus thread.
QMenuBar* NewMenuBarInWindow(QWidget* window) {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    return new QMenuBar(window);
}

}  // namespace

TMainMenu::TMainMenu(TForm& owner) : bar_(NewMenuBarInWindow(owner.Window())) {
    owner.SetMenuBar(bar_);
}

QMenuBar* TMainMenu::Bar() const {
    return bar_;
}

TMenuItem::TMenuItem(TMainMenu& menu) : TMenuItem(menu.Bar()->window(), menu.Bar()) {}

TMenuItem::TMenuItem(TMenuItem& parent) : TMenuItem(parent.owner_, parent.Submenu()) {}

TMenuItem::TMenuItem(QWidget* owner, QWidget* container)
    : owner_(owner), action_(new QAction(owner)) {
    container->addAction(action_);
    QObject::connect(action_, &QAction::triggered, [this] {
        // Qt flips the mark of a checkable action when it is chosen; the
        // item's mark changes only through SetChecked.
        action_->setChecked(checked_);
        Click();
    });
}

TMenuItem::~TMenuItem() {
    delete action_;
    delete submenu_;
}

QAction* TMenuItem::Action() const {
    return action_;
}

std::string TMenuItem::Caption() const {
    return ToStdString(action_->text());
}

void TMenuItem::SetCaption(const std::string& caption) {
    action_->setText(ToQString(caption));
}

void TMenuItem::SetChecked(bool checked) {
    checked_ = checked;
    // Only a checked item is checkable, so that unchecked items show no box.
    action_->setCheckable(checked);
    action_->setChecked(checked);
}

void TMenuItem::Click() {
    if (OnClick) RunHandler(OnClick);
}

QMenu* TMenuItem::Submenu() {
    if (!submenu_) {
        submenu_ = new QMenu(owner_);
        action_->setMenu(submenu_.data());
    }
    return submenu_;
}
