/*
 * Owns the main form from adoption to destruction and routes handler exceptions to the
 * application's box.
 */
#include "platform/application.h"

#include <utility>

#include "platform/exception.h"
#include "platform/handler_guard.h"

TApplication* Application = nullptr;

// Call only from within a catch block: the bare throw rethrows the exception being handled.
void ShowHandlerException(const std::exception& error) {
    // Without an application object there is no box to show it in.
    if (Application == nullptr) throw;
    Application->ShowException(error);
}

void TApplication::AdoptMainForm(TForm* form, std::function<void()> clearReference) {
    mainForm_.reset(form);
    clearMainFormReference_ = std::move(clearReference);
    terminated_ = false;
}

void TApplication::ExpectNoMainForm() const {
    if (mainForm_) throw Exception("The application has a main form already.");
}

void TApplication::DestroyMainForm() {
    if (!mainForm_) return;
    mainForm_->BeforeDestruction();
    mainForm_.reset();
    // Cleared only after the destructor has run, so code called from it can still use the
    // reference.
    if (clearMainFormReference_) clearMainFormReference_();
    clearMainFormReference_ = nullptr;
}
