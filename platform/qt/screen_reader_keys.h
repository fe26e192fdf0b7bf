#pragma once

class QKeyEvent;

// The keys a screen reader takes for itself: its modifier (Orca's Insert on
// the desktop layout, KP_Insert, Caps Lock on the laptop layout) held with
// another key. Qt on X11 hands each key to the screen reader first and gives
// it 100 ms to claim it; a screen reader busy with the command (reading the
// status bar takes Orca longer) misses that, and Qt then delivers the key
// anyway, with the screen reader's modifier already gone from Qt's view (it
// claimed that in time). So the X server's own key events are read as they
// arrive, before Qt takes them: a key pressed or released while a screen
// reader's modifier is held is marked in the event's state, which Qt keeps
// in the key event's native modifiers through the delay.

// Starts reading the X server's key events, once; does nothing elsewhere.
void WatchScreenReaderKeys();

// Whether the key was pressed with a screen reader's modifier held.
bool IsScreenReaderKey(const QKeyEvent& event);
