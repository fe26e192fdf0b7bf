#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/rect.h"

// The icon a message box showed.
enum class SeenIcon { None, Error, Other };

// Whose window a message box belongs to.
enum class SeenOwner { None, MainForm, Other };

// What a modal message box showed before it was closed.
struct SeenBox {
    std::string caption;
    std::string text;
    SeenIcon icon = SeenIcon::None;
    int buttonCount = 0;
    bool okButton = false;
    SeenOwner owner = SeenOwner::None;
    // The box's outer rectangle on the desktop.
    TRect bounds;
};

// While it lives, closes every modal message box that opens, with its OK
// button, as a player would, after noting what the box showed. It looks for
// boxes on a timer of the event loop, whose ticks the box's own loop
// handles. `onBox` runs while each box is still open, just before it is
// closed; with CloseWhen, a box stays open until that holds. One closer at a
// time. Each backend's test support defines how it finds and reads a box.
class ModalBoxCloser {
public:
    explicit ModalBoxCloser(std::function<void(const SeenBox&)> onBox = {});
    ~ModalBoxCloser();
    ModalBoxCloser(const ModalBoxCloser&) = delete;
    ModalBoxCloser& operator=(const ModalBoxCloser&) = delete;

    const std::vector<SeenBox>& boxes() const { return boxes_; }

    void CloseWhen(std::function<bool()> ready) { ready_ = std::move(ready); }

    // True while a modal message box is open.
    static bool BoxOpen();

private:
    class Watch;

    // Whether an open box may be closed now.
    bool Ready() const { return !ready_ || ready_(); }
    // Notes a box just before it is closed.
    void Note(const SeenBox& seen) {
        boxes_.push_back(seen);
        if (onBox_) onBox_(seen);
    }

    std::vector<SeenBox> boxes_;
    std::function<void(const SeenBox&)> onBox_;
    std::function<bool()> ready_;
    std::unique_ptr<Watch> watch_;
};
