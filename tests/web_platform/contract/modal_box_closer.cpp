/*
 * A browser interval checks every 5 ms for an open box and, once the closer is ready, reads it
 * into a SeenBox, notes it and closes it. The page describes the box in one delimited string,
 * which is split and parsed here. Polling starts and ends with the ModalBoxCloser that owns the
 * watch.
 */
#include "modal_box_closer.h"

#include <emscripten/eventloop.h>

#include <sstream>
#include <string>

#include "contract_page.h"
#include "platform/application.h"

// On the page a box is a modal dialog element; a timer of the browser's
// loop, whose ticks go on while the box waits, looks for it.
class ModalBoxCloser::Watch {
public:
    explicit Watch(ModalBoxCloser& closer) : closer_(closer) {
        timer_ = emscripten_set_interval(&Watch::Poll, 5, this);
    }
    // The interval holds a raw pointer to this watch, so it must stop before the object goes.
    ~Watch() { emscripten_clear_interval(timer_); }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

private:
    static void Poll(void* self) {
        auto& watch = *static_cast<Watch*>(self);
        if (contract_box_open() == 0 || !watch.closer_.Ready()) return;
        watch.closer_.Note(Seen());
        contract_close_box();
    }

    static SeenBox Seen() {
        std::string text(4096, '\0');
        const int length = contract_box_seen(text.data(), static_cast<int>(text.size()));
        text.resize(static_cast<std::size_t>(length));
        std::vector<std::string> parts;
        std::size_t start = 0;
        // Empty fields are kept so that positions hold: "a\x01\x01b" gives "a", "" and "b".
        for (std::size_t at; (at = text.find('\x01', start)) != std::string::npos; start = at + 1) {
            parts.push_back(text.substr(start, at - start));
        }
        parts.push_back(text.substr(start));
        SeenBox seen;
        // at() throws if fewer than five fields arrived.
        seen.caption = parts.at(0);
        seen.text = parts.at(1);
        seen.icon = parts.at(2) == "error" ? SeenIcon::Error : SeenIcon::None;
        // "1 ok" gives a buttonCount of 1 and okButton true.
        std::istringstream buttons(parts.at(3));
        std::string ok;
        buttons >> seen.buttonCount >> ok;
        seen.okButton = ok == "ok";
        std::istringstream bounds(parts.at(4));
        bounds >> seen.bounds.Left >> seen.bounds.Top >> seen.bounds.Right >> seen.bounds.Bottom;
        // The page's boxes belong to the page, where the main form is.
        const TForm* main = Application != nullptr ? Application->MainForm() : nullptr;
        seen.owner = main != nullptr && main->Visible() ? SeenOwner::MainForm : SeenOwner::None;
        return seen;
    }

    ModalBoxCloser& closer_;
    long timer_ = 0;
};

ModalBoxCloser::ModalBoxCloser(std::function<void(const SeenBox&)> onBox)
    : onBox_(std::move(onBox)), watch_(std::make_unique<Watch>(*this)) {}

// Defined here, where Watch is complete, as unique_ptr needs to delete it.
ModalBoxCloser::~ModalBoxCloser() = default;

bool ModalBoxCloser::BoxOpen() {
    return contract_box_open() != 0;
}
