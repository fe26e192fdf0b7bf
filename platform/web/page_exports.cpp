// The entry points through which the page hands its events to the layer.
// Each runs one event to its end: an exception that escapes it is shown in
// the exception box and goes no further into the page.

#include <emscripten/emscripten.h>

#include <exception>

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

// The page's numbering of mouse buttons (0 left, 1 middle, 2 right).
constexpr int kPageMiddleButton = 1;
constexpr int kPageRightButton = 2;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void orlena_pointer_released(TForm* form, int button, int x, int y) {
    if (!form->OnMouseUp) return;
    const TMouseButton pressed = button == kPageRightButton    ? TMouseButton::mbRight
                                 : button == kPageMiddleButton ? TMouseButton::mbMiddle
                                                               : TMouseButton::mbLeft;
    Dispatch([&] { form->OnMouseUp(pressed, x, y); });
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
