#pragma once

#include <cstdint>

// The page's side of the web backend: the functions of orlena_page.js, one
// per operation of the layer. Objects of the layer are named to the page by
// their address, which the page hands back in the calls of page_exports.cpp.

// The numbers that describe an item of a table (orlena_table_set_items).
inline constexpr int kPageTableItemNumbers = 8;

extern "C" {

// The window: caption, shell metrics, client size and visibility.
void orlena_form_create(const void* form, int border, int captionHeight, int menuBarHeight);
void orlena_form_destroy(const void* form);
void orlena_form_set_caption(const void* form, const char* caption);
void orlena_form_set_client_size(const void* form, int width, int height);
void orlena_form_set_visible(const void* form, int visible);
// Device pixels per client pixel where the page shows the window's client
// area: the screen's pixel ratio, times the page's own scale of the table
// where the viewport is too small for it.
double orlena_form_pixel_ratio(const void* form);
// Whether anybody can see the page (it is not a hidden tab or a minimised
// window).
int orlena_page_visible();
// Asks for orlena_form_frame at the page's next animation frame; the page
// holds the request while it is hidden.
void orlena_form_request_frame(const void* form);
// Puts `width` x `height` RGBA device pixels from wasm memory on the canvas.
void orlena_form_present(const void* form, const std::uint32_t* pixels, int width, int height);
int orlena_screen_width();
int orlena_screen_height();
// Whether the player has asked for less motion on the screen.
int orlena_prefers_reduced_motion();

// Controls on the client area.
void orlena_status_bar_create(const void* bar, const void* form, int height);
// A panel's text as shown and as a screen reader reads it.
void orlena_status_panel_update(const void* bar, int panel, int left, int width, const char* text,
                                const char* spoken);
void orlena_status_bar_destroy(const void* bar);
void orlena_label_update(const void* label, const void* form, int left, int top, int width,
                         int height, const char* caption, const char* fontName, int pixelSize,
                         int bold, std::uint32_t color, int transparent, std::uint32_t formColor,
                         int visible);
void orlena_label_destroy(const void* label);

// The table as the keyboard and screen readers reach it (TAccessibleTable):
// its name and items, the focused one (-1 for none), and what to say. An
// item is its name and kPageTableItemNumbers numbers: its id, 1 for a button
// (else 0), its bounds (left, top, right, bottom) and its grid row and
// column; `names` holds the items' names, each ended by a line feed. The
// grid has at least `rows` x `columns` places, as many as the items reach.
void orlena_table_create(const void* table, const void* form);
void orlena_table_destroy(const void* table);
void orlena_table_set_items(const void* table, const char* name, int count, const int* numbers,
                            const char* names, int focused, int rows, int columns);
void orlena_table_set_item(const void* table, int index, const int* numbers, const char* name);
void orlena_table_focus(const void* table, int index);
void orlena_table_announce(const void* table, const char* text);

// The menu bar: an item with no parent lies on the bar.
void orlena_menu_item_create(const void* item, const void* parent, const void* form);
// `shortCut`: the name of the key that chooses the item ("F2"), or empty.
void orlena_menu_item_update(const void* item, const char* caption, int checkable, int checked,
                             const char* shortCut);
void orlena_menu_item_destroy(const void* item);

// Timers: the page calls orlena_timer_fired every `interval` ms until stopped.
int orlena_timer_start(const void* timer, int interval);
void orlena_timer_stop(int id);

// A modal box; suspends the calling code until OK (or Escape) closes it.
void orlena_show_box(const char* caption, const char* text, int error);

// Whether the site answers for `address`; suspends the caller until known.
int orlena_address_exists(const char* address);
void orlena_open_address(const char* address);

// The player chose Exit: the page ends the run once the event is handled
// (by calling orlena_application_end).
void orlena_application_terminate();
// The run is over: the page says so and offers a new one.
void orlena_application_ended();

// The card sheets the page fetched, each named by its scale in hundredths
// (100 for cards.webp, 125 for cards@1.25x.webp, ...). A sheet is handed over
// once: the page lets go of its copy when the program takes it.
//
// The sheet as the browser decoded it, if it did: its size, then its RGBA
// pixels into `out`.
int orlena_sheet_decoded(int hundredths, int* width, int* height);
void orlena_sheet_take_pixels(int hundredths, std::uint32_t* out);
// Why the page has no such sheet, into `out`; returns the length it needs.
int orlena_sheet_problem(int hundredths, char* out, int size);
// Asks the page to fetch a sheet it does not have; once it arrives, the
// page calls orlena_sheets_changed and orlena_form_screen_changed for each
// window.
void orlena_sheet_request(int hundredths);
}
