/*
 * Tracks the held modifier keys from raw X events and marks other keys in place.
 */
#include "platform/qt/screen_reader_key_watch.h"

#include <algorithm>
#include <utility>

ScreenReaderKeyWatch::ScreenReaderKeyWatch(std::function<bool(xcb_keycode_t)> isModifier)
    : isModifier_(std::move(isModifier)) {}

void ScreenReaderKeyWatch::Read(xcb_generic_event_t& event) {
    // The top bit only tells that a client sent the event, so it is masked off.
    const std::uint8_t kind = event.response_type & 0x7f;
    if (kind == XCB_FOCUS_OUT) {
        held_.clear();
        return;
    }
    if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return;
    auto& key = reinterpret_cast<xcb_key_press_event_t&>(event);
    if (isModifier_(key.detail)) {
        // Repeated presses may add a keycode twice; one release removes every entry.
        if (kind == XCB_KEY_PRESS)
            held_.push_back(key.detail);
        else
            held_.erase(std::remove(held_.begin(), held_.end(), key.detail), held_.end());
    } else if (!held_.empty()) {
        key.state |= kScreenReaderMark;
    }
}
