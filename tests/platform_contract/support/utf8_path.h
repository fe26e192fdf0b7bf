#pragma once

#include <filesystem>
#include <string>

// Paths from the UTF-8 texts the layer takes and gives, and back, whatever
// the system's own encoding of paths.

inline std::filesystem::path PathOf(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8Of(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}
