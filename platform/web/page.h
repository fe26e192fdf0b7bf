#pragma once

#include <cstdint>

// The page's side of the web backend: the functions of orlena_page.js, one
// per operation of the layer. Objects of the layer are named to the page by
// their address, which the page hands back in the calls of page_exports.cpp.
extern "C" {

// The window: caption, shell metrics, client size, visibility and picture.
void orlena_form_create(const void* form, int border, int captionHeight, int menuBarHeight);
void orlena_form_destroy(const void* form);
void orlena_form_set_caption(const void* form, const char* caption);
void orlena_form_set_client_size(const void* form, int width, int height, int scale);
void orlena_form_set_visible(const void* form, int visible);
// Puts `width` x `height` RGBA device pixels from wasm memory on the canvas.
void orlena_form_present(const void* form, const std::uint32_t* pixels, int width, int height);
// Asks for orlena_form_flushed once the current event has been handled.
void orlena_form_schedule_flush(const void* form);
double orlena_device_pixel_ratio();
int orlena_screen_width();
int orlena_screen_height();

// Controls on the client area.
void orlena_status_bar_update(const void* bar, const void* form, int top, int height);
void orlena_status_panel_update(const void* bar, int panel, int left, int width, const char* text);
void orlena_status_bar_destroy(const void* bar);
void orlena_label_update(const void* label, const void* form, int left, int top, int width,
                         int height, const char* caption, const char* fontName, int pixelSize,
                         int bold, std::uint32_t color, int transparent, std::uint32_t formColor,
                         int visible);
void orlena_label_destroy(const void* label);

// The menu bar: an item with no parent lies on the bar.
void orlena_menu_item_create(const void* item, const void* parent, const void* form);
void orlena_menu_item_update(const void* item, const char* caption, int checkable, int checked);
void orlena_menu_item_destroy(const void* item);

// Timers: the page calls orlena_timer_fired every `interval` ms until stopped.
int orlena_timer_start(const void* timer, int interval);
void orlena_timer_stop(int id);

// A modal box; suspends the calling code until OK (or Escape) closes it.
void orlena_show_box(const char* caption, const char* text, int error);

// The folder of the page as a URL relative to it ("."), into `out`;
// returns the length it needs.
int orlena_page_folder(char* out, int size);
// Whether the site answers for `address`; suspends the caller until known.
int orlena_address_exists(const char* address);
void orlena_open_address(const char* address);

// The player chose Exit: the page ends the run once the event is handled
// (by calling orlena_application_end).
void orlena_application_terminate();
// The run is over: the page says so and offers a new one.
void orlena_application_ended();

// The card sheet the page fetched for `scale`: its size in bytes (0 if it
// has none), and a copy of it into `out`; orlena_sheet_problem says why not.
int orlena_sheet_size(int scale);
void orlena_sheet_copy(int scale, std::uint8_t* out);
int orlena_sheet_problem(int scale, char* out, int size);
// The same sheet as the browser decoded it, if it did: its size, and its
// RGBA pixels into `out`.
int orlena_sheet_decoded(int scale, int* width, int* height);
void orlena_sheet_copy_pixels(int scale, std::uint32_t* out);
}
