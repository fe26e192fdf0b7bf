#pragma once

#include <cstdint>

// The functions of contract_page.js.
extern "C" {
int contract_request_grab(const void* form);
int contract_request_mouse(const void* form, const char* type, int button, int x, int y);
int contract_answered(int id);
std::uint8_t* contract_take_answer(int id, int* size);
void contract_choose(const void* item);
// A key press and release of the key named `key` ("F2") where the keyboard is.
void contract_press_key(const char* key);
// The shortcut the item's element shows, into `out`.
void contract_shown_shortcut(const void* item, char* out, int size);
int contract_box_open();
int contract_box_seen(char* out, int size);
void contract_close_box();
}
