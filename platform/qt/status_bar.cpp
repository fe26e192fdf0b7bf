/*
 * Hosts the status bar's widget on the form's client area and passes panel changes on to it.
 */
#include "platform/status_bar.h"

#include "platform/form.h"
#include "platform/qt/form_native.h"
#include "platform/qt/status_bar_native.h"

TStatusBar::TStatusBar(TForm& owner) : owner_(owner), native_(std::make_unique<Native>()) {
    native_->widget = new StatusBarWidget(*this, owner.GetNative().ClientArea(), kHeight);
    native_->widget->show();
}

TStatusBar::~TStatusBar() {
    delete native_->widget;
}

void TStatusBar::ShowPanels() {
    native_->widget->update();
}

void TStatusBar::ShowPanelText(int panel, TextChange change) {
    // The flags are independent: one tells the widget of a new reading, the other repaints just
    // this panel's rectangle.
    if (change.read) native_->widget->PanelReadsAnew(panel);
    if (change.shown) native_->widget->update(native_->widget->PanelRect(panel));
}
