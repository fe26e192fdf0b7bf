/*
 * Declares the page's side of the window tests: grab and mouse requests return an id to poll
 * before taking the answer's bytes.
 */
#pragma once

#include <cstdint>

// The functions of contract_page.js.
extern "C" {
int contract_request_grab(const void* form);
int contract_request_mouse(const void* form, const char* type, int button, int x, int y);
int contract_answered(int id);
std::uint8_t* contract_take_answer(int id, int* size);
void contract_choose(const void* item);
int contract_box_open();
int contract_box_seen(char* out, int size);
void contract_close_box();
}
