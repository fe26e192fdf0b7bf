#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <functional>
#include <vector>

// A bit of a key event's state that X leaves unused (bits 0-12 are the
// modifiers and buttons, 13-14 the keyboard group): set in a key event
// pressed or released while a screen reader's modifier is held.
inline constexpr std::uint16_t kScreenReaderMark = 0x8000;

// Which of the screen readers' modifiers are held down, as the X server's
// events to the program tell, and the mark of the keys pressed meanwhile.
// A modifier let go while another window has the keyboard sends its release
// there, so none counts as held once the program's window has lost the
// keyboard: the table is never left deaf until the next press and release.
class ScreenReaderKeyWatch {
public:
    // `isModifier` says whether a keycode bears one of the modifiers.
    explicit ScreenReaderKeyWatch(std::function<bool(xcb_keycode_t)> isModifier);

    // Reads one of the X server's events, before Qt does; marks a key
    // event's state in place.
    void Read(xcb_generic_event_t& event);

private:
    std::function<bool(xcb_keycode_t)> isModifier_;
    // The modifiers' keys down now, in the order pressed.
    std::vector<xcb_keycode_t> held_;
};
