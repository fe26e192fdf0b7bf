#pragma once

#include <stdexcept>
#include <string>

// The platform layer's exception. Its message (UTF-8) is what the exception
// box shows the player.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

// What the exception box says when memory ran out (std::bad_alloc).
inline constexpr char kOutOfMemoryMessage[] = "Недостаточно памяти.";
