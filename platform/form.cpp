/*
 * Keeps the form's own state and leaves the window work to the backend: sizes, colour and cues are
 * stored first, then the backend is called.
 */
#include "platform/form.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/handler_guard.h"

void TForm::SetClientSize(int width, int height) {
    // Negative sizes become 0: -5 x 40 is kept as 0 x 40.
    clientWidth_ = std::max(width, 0);
    clientHeight_ = std::max(height, 0);
    ResizeClient();
}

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

void TForm::SetKeyboardCues(bool shown) {
    keyboardCues_ = shown;
    ShowKeyboardCues(shown);
}

// Centred once, at the first show: a window the player has moved since
// stays where it is.
void TForm::Show() {
    if (!shownBefore_ && position_ == TPosition::poDesktopCenter) CentreOnScreen();
    shownBefore_ = true;
    ShowOnScreen();
}

void TForm::CloseRequested() {
    // For a form other than the main one, the request changes nothing here.
    if (owner_.MainForm() == this) owner_.Terminate();
}

void TForm::BeforeDestruction() {
    // Set before OnDestroy runs, so a nested or repeated call returns at once.
    if (destructionBegun_) return;
    destructionBegun_ = true;
    HideWindow();
    if (OnDestroy) RunHandler(OnDestroy);
}
