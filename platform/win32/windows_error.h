#pragma once

#include <string>

// Throws the layer's Exception for a Windows call that failed: `what` says
// what could not be done, GetLastError's code follows.
[[noreturn]] void ThrowWindowsError(const std::string& what);
