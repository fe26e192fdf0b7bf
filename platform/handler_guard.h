#pragma once

#include <exception>
#include <new>
#include <utility>

#include "platform/exception.h"

// Shows an exception that escaped an event handler in the application's
// exception box.
void ShowHandlerException(const std::exception& error);

// Runs one of the program's event handlers. The layer calls every handler
// through this, so that an Exception or an allocation failure is shown where
// the event arrived and never unwinds through the window system's frames;
// the event ends there and the message loop goes on.
template <typename Handler>
void RunHandler(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const Exception& error) {
        ShowHandlerException(error);
    } catch (const std::bad_alloc& error) {
        ShowHandlerException(error);
    }
}
