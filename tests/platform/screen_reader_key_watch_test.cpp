/*
 * Feeds made-up X key and focus events to a ScreenReaderKeyWatch and checks whether a Return that
 * follows them carries the screen reader's mark. Each case is a list of events.
 * ReturnIsMarkedAfter replays it into a new watch, so no held key is carried over from one case to
 * the next.
 */
#include "platform/qt/screen_reader_key_watch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr xcb_keycode_t kInsert = 118;
constexpr xcb_keycode_t kCapsLock = 66;
constexpr xcb_keycode_t kReturn = 36;

// An event of the X server: a key pressed or released, or the keyboard
// leaving or coming back to the window.
struct Event {
    std::uint8_t kind;
    // Stays 0 for the focus events, where it is not read.
    xcb_keycode_t key = 0;
};
constexpr Event Press(xcb_keycode_t key) {
    return {XCB_KEY_PRESS, key};
}
constexpr Event Release(xcb_keycode_t key) {
    return {XCB_KEY_RELEASE, key};
}
constexpr Event kFocusOut{XCB_FOCUS_OUT};
constexpr Event kFocusIn{XCB_FOCUS_IN};

// Whether Return, pressed after `events`, is marked as the screen reader's.
bool ReturnIsMarkedAfter(const std::vector<Event>& events) {
    // The watch learns which keys are the screen reader's modifiers from this predicate; here they
    // are Insert and Caps Lock.
    ScreenReaderKeyWatch watch(
        [](xcb_keycode_t key) { return key == kInsert || key == kCapsLock; });
    for (const Event& event : events) {
        if (event.kind == XCB_FOCUS_OUT || event.kind == XCB_FOCUS_IN) {
            // XCB uses one structure for both focus events and one for both key events, so only
            // response_type tells them apart.
            xcb_focus_in_event_t focus{};
            focus.response_type = event.kind;
            watch.Read(reinterpret_cast<xcb_generic_event_t&>(focus));
        } else {
            xcb_key_press_event_t key{};
            key.response_type = event.kind;
            key.detail = event.key;
            watch.Read(reinterpret_cast<xcb_generic_event_t&>(key));
        }
    }
    // The state starts at zero and Read changes the event in place, so a mark found afterwards was
    // put there by the watch.
    xcb_key_press_event_t key{};
    key.response_type = XCB_KEY_PRESS;
    key.detail = kReturn;
    watch.Read(reinterpret_cast<xcb_generic_event_t&>(key));
    return (key.state & kScreenReaderMark) != 0;
}

TEST(ScreenReaderKeyWatch, MarksTheKeysPressedWhileAModifierIsHeldInTheWindow) {
    const struct {
        std::string what;
        std::vector<Event> events;
        bool marked;
    } cases[] = {
        {"Insert held", {Press(kInsert)}, true},
        {"Insert let go", {Press(kInsert), Release(kInsert)}, false},
        {"Caps Lock still held after Insert is let go",
         {Press(kCapsLock), Press(kInsert), Release(kInsert)},
         true},
        // Its release went to the other window.
        {"Insert held as the keyboard went to another window and came back",
         {Press(kInsert), kFocusOut, kFocusIn},
         false},
        {"Insert pressed again after that",
         {Press(kInsert), kFocusOut, kFocusIn, Press(kInsert)},
         true},
    };
    for (const auto& c : cases) EXPECT_EQ(ReturnIsMarkedAfter(c.events), c.marked) << c.what;
}

}  // namespace
