// The library's paths are UTF-8 text; the file system takes them as
// std::filesystem::path, which on Windows reads a plain string in the
// system's code page. These go through char8_t, so that a name beyond
// ASCII means the same file everywhere.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tarnvik::portable {

inline std::filesystem::path PathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(
        std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

inline std::string Utf8FromPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

}  // namespace tarnvik::portable
