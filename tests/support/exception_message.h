#pragma once

#include <functional>
#include <string>

#include "platform/exception.h"

// The message of the layer's Exception that `action` throws, or
// "(no exception)".
inline std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Exception& error) {
        return error.what();
    }
    return "(no exception)";
}
