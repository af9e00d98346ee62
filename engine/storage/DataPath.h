#pragma once
// The persistent data folder: the world's data-dir setting, else
// $XDG_DATA_HOME/gloamkite (or ~/.local/share/gloamkite).

#include <filesystem>
#include <functional>
#include <string>

namespace eng {

class DataPath {
public:
    static std::filesystem::path Root();
    static std::filesystem::path DefaultRoot();
    // Writes bytes to a file atomically: a temporary file beside it ("<file>.tmp", mode 0600),
    // flushed, read back and compared (and handed to check when given: false keeps the old
    // file), renamed over the file, then the folder is flushed so that the rename survives a
    // power cut. The folder must exist: a missing one fails the write. The file ends 0600
    // whatever it was before.
    [[nodiscard]] static bool WriteAtomically(const std::filesystem::path& file, const std::string& bytes,
                                              std::string* error = nullptr,
                                              const std::function<bool(const std::string&)>& check = {});
    // Removes the temporary of a write that was killed before its rename.
    static void RemoveStaleTemporary(const std::filesystem::path& file);
    // Creates a folder and its missing parents, each private to the user (0700).
    static bool CreatePrivateFolder(const std::filesystem::path& folder, std::string* error = nullptr);
    // Copies a file that failed its check to "<file>.corrupt-N" (N one past the highest there,
    // mode 0600) and keeps only the newest keep copies. Empty when the copy failed.
    static std::filesystem::path KeepCorruptCopy(const std::filesystem::path& file, int keep = 5, std::string* error = nullptr);
    // Flushes a folder's entries (a rename or a new file in it) to the disk.
    static bool SyncFolder(const std::filesystem::path& folder);
    static constexpr unsigned kFileMode = 0600;
    static constexpr unsigned kFolderMode = 0700;
};

} // namespace eng
