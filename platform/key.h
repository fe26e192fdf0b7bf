#pragma once

// The keys a form hands its program, each pressed without Ctrl, Alt or
// Shift, in the keyboard's main block. Keys a screen reader takes for itself
// are none of these: no backend hands on the keypad's keys (the commands of
// Orca's, NVDA's and Narrator's desktop layouts) or keys pressed with a
// screen reader's modifier, Insert or Caps Lock, held.
// Every other key goes the window system's own way: Tab moves between
// controls, Alt and F10 open the menu bar, the menus' accelerators choose
// their items.
enum class TKey { Left, Right, Up, Down, Home, End, Enter, Space };
