#include "platform/qt/screen_reader_keys.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The keysyms of the screen readers' modifiers: Insert, KP_Insert,
// Caps_Lock and Shift_Lock.
constexpr xcb_keysym_t kModifierKeysyms[] = {0xff63, 0xff9e, 0xffe5, 0xffe6};

// A bit of a key event's state that X leaves unused (bits 0-12 are the
// modifiers and buttons, 13-14 the keyboard group).
constexpr std::uint16_t kScreenReaderMark = 0x8000;

class KeyWatcher final : public QAbstractNativeEventFilter {
public:
    explicit KeyWatcher(xcb_connection_t* connection) : connection_(connection) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        const std::uint8_t kind = event->response_type & 0x7f;
        if (kind == XCB_MAPPING_NOTIFY) {
            modifierKeycodes_.clear();
            mapped_ = false;
        } else if (kind == XCB_KEY_PRESS || kind == XCB_KEY_RELEASE) {
            auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
            if (IsModifier(key->detail)) {
                if (kind == XCB_KEY_PRESS)
                    held_.push_back(key->detail);
                else
                    held_.erase(std::remove(held_.begin(), held_.end(), key->detail), held_.end());
            } else if (!held_.empty()) {
                key->state |= kScreenReaderMark;
            }
        }
        return false;
    }

private:
    bool IsModifier(xcb_keycode_t keycode) {
        if (!mapped_) Map();
        return std::find(modifierKeycodes_.begin(), modifierKeycodes_.end(), keycode) !=
               modifierKeycodes_.end();
    }

    // Which keycodes bear the modifiers' keysyms in the keyboard map.
    void Map() {
        mapped_ = true;
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(
            connection_,
            xcb_get_keyboard_mapping(connection_, setup->min_keycode,
                                     static_cast<std::uint8_t>(count)),
            nullptr);
        if (reply == nullptr) return;
        const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(reply);
        const int perKeycode = reply->keysyms_per_keycode;
        for (int code = 0; code < count; ++code) {
            for (int column = 0; column < perKeycode; ++column) {
                const xcb_keysym_t keysym = keysyms[code * perKeycode + column];
                if (std::find(std::begin(kModifierKeysyms), std::end(kModifierKeysyms), keysym) !=
                    std::end(kModifierKeysyms)) {
                    modifierKeycodes_.push_back(
                        static_cast<xcb_keycode_t>(setup->min_keycode + code));
                    break;
                }
            }
        }
        free(reply);
    }

    xcb_connection_t* connection_;
    bool mapped_ = false;
    std::vector<xcb_keycode_t> modifierKeycodes_;
    // The modifiers' keys down now, in the order pressed.
    std::vector<xcb_keycode_t> held_;
};

}  // namespace

void WatchScreenReaderKeys() {
    // Lives until the program ends: the filter may run as long as the
    // application's events do. Its end takes it out of the filters.
    static std::unique_ptr<KeyWatcher> watcher;
    if (watcher) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return;
    watcher = std::make_unique<KeyWatcher>(x11->connection());
    QCoreApplication::instance()->installNativeEventFilter(watcher.get());
}

bool IsScreenReaderKey(const QKeyEvent& event) {
    return (event.nativeModifiers() & kScreenReaderMark) != 0;
}
