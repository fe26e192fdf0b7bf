// The entry points through which the page hands its events to the layer.
// Each runs one event to its end: an exception that escapes it is shown in
// the exception box and goes no further into the page.

#include <emscripten/emscripten.h>

#include <exception>

#include "platform/accessible_table.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/handler_guard.h"
#include "platform/menu.h"
#include "platform/web/form_native.h"
#include "platform/web/page.h"
#include "platform/web/page_sheets.h"
#include "platform/web/timer_native.h"

namespace {

template <typename Event>
void Dispatch(Event&& event) {
    try {
        RunHandler(std::forward<Event>(event));
    } catch (const std::exception& error) {
        if (Application != nullptr) Application->ShowException(error);
    }
}

// The page's numbering of mouse buttons (0 left, 1 middle, 2 right); a
// touch and a pen come as the left button.
constexpr int kPageMiddleButton = 1;
constexpr int kPageRightButton = 2;

TMouseButton MouseButton(int pageButton) {
    return pageButton == kPageRightButton    ? TMouseButton::mbRight
           : pageButton == kPageMiddleButton ? TMouseButton::mbMiddle
                                             : TMouseButton::mbLeft;
}

// The page numbers the table's keys as TKey does, from 0 for Left.
constexpr int kPageKeyCount = static_cast<int>(TKey::Space) + 1;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void orlena_pointer_pressed(TForm* form, int button, int x, int y) {
    if (!form->OnMouseDown) return;
    Dispatch([&] { form->OnMouseDown(MouseButton(button), x, y); });
}

EMSCRIPTEN_KEEPALIVE void orlena_pointer_released(TForm* form, int button, int x, int y) {
    if (!form->OnMouseUp) return;
    Dispatch([&] { form->OnMouseUp(MouseButton(button), x, y); });
}

EMSCRIPTEN_KEEPALIVE void orlena_key_pressed(TForm* form, int key) {
    if (key < 0 || key >= kPageKeyCount || !form->OnKeyDown) return;
    Dispatch([&] { form->OnKeyDown(static_cast<TKey>(key)); });
}

EMSCRIPTEN_KEEPALIVE void orlena_keyboard_focus(TForm* form) {
    if (!form->OnKeyboardFocus) return;
    Dispatch([&] { form->OnKeyboardFocus(); });
}

EMSCRIPTEN_KEEPALIVE void orlena_table_focus_requested(TAccessibleTable* table, int index) {
    if (!table->HasItem(index) || !table->OnFocusRequest) return;
    Dispatch([&] { table->OnFocusRequest(index); });
}

EMSCRIPTEN_KEEPALIVE void orlena_table_activated(TAccessibleTable* table, int index) {
    if (!table->HasItem(index) || !table->OnActivate) return;
    Dispatch([&] { table->OnActivate(index); });
}

EMSCRIPTEN_KEEPALIVE void orlena_menu_item_chosen(TMenuItem* item) {
    Dispatch([item] { item->Click(); });
}

EMSCRIPTEN_KEEPALIVE void orlena_timer_fired(TTimer::Native* timer) {
    Dispatch([timer] { timer->Fired(); });
}

EMSCRIPTEN_KEEPALIVE void orlena_form_frame(TForm* form) {
    Dispatch([form] { form->GetNative().Frame(); });
}

EMSCRIPTEN_KEEPALIVE void orlena_form_screen_changed(TForm* form) {
    Dispatch([form] { form->GetNative().ScreenChanged(); });
}

EMSCRIPTEN_KEEPALIVE void orlena_form_page_visibility_changed(TForm* form, int visible) {
    Dispatch([form, visible] { form->GetNative().PageVisibilityChanged(visible != 0); });
}

EMSCRIPTEN_KEEPALIVE void orlena_sheets_changed() {
    PageSheetsChanged();
}

EMSCRIPTEN_KEEPALIVE void orlena_application_end() {
    Dispatch([] {
        if (Application != nullptr) Application->DestroyMainForm();
    });
    orlena_application_ended();
}
}
