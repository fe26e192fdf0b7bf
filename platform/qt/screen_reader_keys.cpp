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

#include "platform/qt/screen_reader_key_watch.h"

namespace {

// The keysyms of the screen readers' modifiers: Insert, KP_Insert,
// Caps_Lock and Shift_Lock.
constexpr xcb_keysym_t kModifierKeysyms[] = {0xff63, 0xff9e, 0xffe5, 0xffe6};

// Hands the X server's events to the watch, with the modifiers' keycodes
// read from the server's keyboard map (again after the map changes).
class KeyWatcher final : public QAbstractNativeEventFilter {
public:
    explicit KeyWatcher(xcb_connection_t* connection)
        : connection_(connection),
          watch_([this](xcb_keycode_t code) { return IsModifier(code); }) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_MAPPING_NOTIFY) {
            modifierKeycodes_.clear();
            mapped_ = false;
        } else {
            watch_.Read(*event);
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
    ScreenReaderKeyWatch watch_;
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
