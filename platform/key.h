#pragma once

// The keys a form hands its program, each pressed without Ctrl, Alt or
// Shift, in the keyboard's main block. Keys a screen reader takes for itself
// are none of these: the Qt backend and the page hand on neither the
// keypad's keys (Orca's commands) nor keys pressed with a screen reader's
// modifier held (the Win32 backend still counts the keypad's arrows and
// Enter).
// Every other key goes the window system's own way: Tab moves between
// controls, Alt and F10 open the menu bar, the menus' accelerators choose
// their items.
enum class TKey { Left, Right, Up, Down, Home, End, Enter, Space };
