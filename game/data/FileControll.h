#pragma once
// FileControll: the game's access to files under the persistent data folder
// (screenshots, the file save store). Paths are plain strings joined with "/".
// Failures are logged and the call returns normally with an empty or false result.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<uint8_t>;

// How WriteFile opens a file.
enum class FileMode {
    CreateNew,     // a new file; fails when it exists
    Create,        // create or replace (written to a temporary file and renamed over the old one)
    Open,          // an existing file, written from its start without cutting it
    OpenOrCreate,  // the same, created when missing
    Truncate,      // an existing file, emptied first
    Append,        // appended to, created when missing
};

class FileControll {
public:
    // false when the file exists; else creates it empty and answers whether it exists now.
    static bool CreateFile(const std::string& filePath);
    static bool FileExist(const std::string& filePath);
    // false when the folder exists; else creates it with any missing parents and answers whether it exists now.
    static bool CreateFolder(const std::string& folderPath);
    static bool FolderExist(const std::string& folderPath);

    // Writes all bytes; on failure logs "文件写入失败" + path + ":" + why and returns false.
    static bool WriteFile(const std::string& path, const Bytes& bytes);
    static bool WriteFile(const std::string& path, std::string_view bytes, FileMode fileMode = FileMode::Create);
    static bool WriteFile(const std::string& path, const Bytes& bytes, FileMode fileMode);
    // Each line followed by "\n", UTF-8 without byte-order mark; appended or replacing.
    static bool WriteFile(const std::string& path, bool append, const std::vector<std::string>& infos);

    // The folder that holds the file.
    static std::string GetFileFolder(const std::string& filePath);
    // Replaces an existing target only with overwrite; on failure logs "拷贝文件失败：" + why.
    static bool CopyFile(const std::string& path, const std::string& toPath, bool overwrite);
    // Copies every file and sub-folder of `from` into `to` (created when missing),
    // replacing files; a file that fails logs the warning "拷贝失败:" + why and the rest go on.
    static void CopyFolder(const std::string& from, const std::string& to);

    // The whole file; none when it does not exist or cannot be read.
    static std::optional<Bytes> ReadFile(const std::string& path);
    // The lines (byte-order mark dropped; CR, LF and CR LF end a line); none and
    // "文件未能读取" + why when it cannot be read.
    static std::optional<std::vector<std::string>> ReadTxtFile(const std::string& path);

    // Deletes every file below the folder (sub-folders searched, each by its own full
    // path) except names ending ".meta"; the folders stay. false when the folder does not exist.
    static bool DeleteAllFile(const std::string& fullPath);
    // Deletes the file; nothing when it does not exist (a folder is not deleted).
    static void DeleteFile(const std::string& path);
    // Every file below the folder, sub-folders included, except names ending ".meta",
    // each as floderPath + "/" + its path inside the folder; sorted. Empty for a missing folder.
    static std::vector<std::string> GetAllFilePaths(const std::string& floderPath);

    // a + "/" + b, without doubling a "/" at the end of a.
    static std::string Join(const std::string& a, const std::string& b);
};
