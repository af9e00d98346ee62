#pragma once
// The persistent data folder: the world's data-dir setting, else
// $XDG_DATA_HOME/gloamkite (or ~/.local/share/gloamkite).

#include <filesystem>
#include <string>

namespace eng {

class DataPath {
public:
    static std::filesystem::path Root();
    static std::filesystem::path DefaultRoot();
    // Writes bytes to a file atomically (temporary file, flush, rename).
    [[nodiscard]] static bool WriteAtomically(const std::filesystem::path& file, const std::string& bytes, std::string* error = nullptr);
};

} // namespace eng
