#pragma once
// ZEF::FileControll: the framework layer's twin of ::FileControll, with the
// same behaviour apart from CreatFile (which reports failure to the caller
// instead of logging it) and LoadFile (ReadTxtFile under another name). It has
// no folder-wide delete or listing.

#include "engine/core/Result.h"
#include "game/data/FileControll.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZEF {

class FileControll {
public:
    static bool CreateFile(const std::string& filePath) { return ::FileControll::CreateFile(filePath); }
    static bool FileExist(const std::string& filePath) { return ::FileControll::FileExist(filePath); }
    static bool CreateFolder(const std::string& folderPath) { return ::FileControll::CreateFolder(folderPath); }
    static bool FolderExist(const std::string& folderPath) { return ::FileControll::FolderExist(folderPath); }
    static bool WriteFile(const std::string& path, const Bytes& bytes) { return ::FileControll::WriteFile(path, bytes); }
    static bool WriteFile(const std::string& path, std::string_view bytes, FileMode mode = FileMode::Create) {
        return ::FileControll::WriteFile(path, bytes, mode);
    }
    static bool WriteFile(const std::string& path, const Bytes& bytes, FileMode mode) { return ::FileControll::WriteFile(path, bytes, mode); }
    static bool WriteFile(const std::string& path, bool append, const std::vector<std::string>& infos) {
        return ::FileControll::WriteFile(path, append, infos);
    }
    static std::string GetFileFolder(const std::string& filePath) { return ::FileControll::GetFileFolder(filePath); }
    static bool CopyFile(const std::string& path, const std::string& toPath, bool overwrite) {
        return ::FileControll::CopyFile(path, toPath, overwrite);
    }
    // Files land at to + "/" + name.
    static void CopyFolder(const std::string& from, const std::string& to) { ::FileControll::CopyFolder(from, to); }
    static std::optional<Bytes> ReadFile(const std::string& path) { return ::FileControll::ReadFile(path); }
    static std::optional<std::vector<std::string>> ReadTxtFile(const std::string& path) { return ::FileControll::ReadTxtFile(path); }

    // Writes the lines like WriteFile(path, append, infos); a failure is not logged
    // but returned with its reason.
    static eng::Result<bool> CreatFile(const std::string& path, bool append, const std::vector<std::string>& infos);
    static std::optional<std::vector<std::string>> LoadFile(const std::string& path) { return ReadTxtFile(path); }
    // Deletes the file when it exists.
    static void DeleteFile(const std::string& path);
};

} // namespace ZEF
