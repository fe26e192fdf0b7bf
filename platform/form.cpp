#include "platform/form.h"

#include "platform/application.h"
#include "platform/handler_guard.h"

void TForm::SetClientWidth(int width) {
    SetClientSize(width, ClientHeight());
}

void TForm::SetClientHeight(int height) {
    SetClientSize(ClientWidth(), height);
}

void TForm::SetColor(TColor color) {
    if (color == color_) return;
    color_ = color;
    InvalidateClient();
}

void TForm::CloseRequested() {
    if (owner_.MainForm() == this) owner_.Terminate();
}

void TForm::BeforeDestruction() {
    if (destructionBegun_) return;
    destructionBegun_ = true;
    HideWindow();
    if (OnDestroy) RunHandler(OnDestroy);
}
