#pragma once

// The keys a form hands its program, each pressed without Ctrl, Alt or
// Shift (the keypad's arrows and Enter count as these). Every other key goes
// the window system's own way: Tab moves between controls, Alt and F10 open
// the menu bar, the menus' accelerators choose their items.
enum class TKey { Left, Right, Up, Down, Home, End, Enter, Space };
