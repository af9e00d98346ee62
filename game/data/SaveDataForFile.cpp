#include "game/data/SaveDataForFile.h"

#include "engine/core/Log.h"
#include "game/data/FileControll.h"

#include "engine/storage/DataPath.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace Veskgame {

SaveDataForFile::SaveDataForFile(std::string id, std::string path) : BaseFileSaveData(std::move(id)), savePath(std::move(path)) {}

std::string SaveDataForFile::BackupFilePath() const {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    const std::string stamp = std::to_string(t.tm_year + 1900) + std::to_string(t.tm_mon + 1) + std::to_string(t.tm_mday) +
                              std::to_string(t.tm_hour) + std::to_string(t.tm_min);
    return BackupFolderPath() + "/" + FileName() + "_" + stamp + ".sav";
}

void SaveDataForFile::OnLoadDataHandle() {
    const std::string path = FilePath();
    // a write killed before its rename leaves its temporary; the save file itself is whole
    eng::DataPath::RemoveStaleTemporary(path);
    const bool exists = FileControll::FileExist(path);
    LogInfo((exists ? "发现存档：" : "未找到存档文件：") + path);
    size_t byteCount = 0;
    std::map<std::string, std::string> values;
    Bytes checked;
    if (exists) {
        std::optional<Bytes> bytes = FileControll::ReadFile(path);
        std::string why;
        if (!bytes) {
            why = "it cannot be read";
        } else {
            byteCount = bytes->size();
            eng::Result<std::map<std::string, std::string>> parsed = ParseFile(*bytes);
            if (parsed) values = std::move(*parsed);
            else why = parsed.Error();
            checked = std::move(*bytes);
        }
        if (!why.empty()) {
            // checked before any backup: a damaged file never takes a backup slot nor evicts a good copy
            eng::Log::Error("Save file " + path + " is damaged: " + why + "; it stays as it is and nothing was loaded");
            KeepCorruptCopy();
            LoadDataFail(why);
            return;
        }
        // the checked bytes themselves, written atomically: a kill mid-copy never leaves a cut backup
        FileControll::CreateFolder(BackupFolderPath());
        std::string copyError;
        const auto readable = [](const std::string& written) { return ParseFile(Bytes(written.begin(), written.end())).Ok(); };
        if (eng::DataPath::WriteAtomically(BackupFilePath(), std::string(checked.begin(), checked.end()), &copyError, readable))
            PruneBackups();
        else
            eng::Log::Error("拷贝文件失败：" + copyError);
    }
    // without a file the values in memory stay as they are
    if (exists) cacheData = std::move(values);
    LoadDataSuccess();
    LogInfo("读取存档成功：" + path + "===数据量:" + std::to_string(byteCount));
}

eng::Result<std::map<std::string, std::string>> SaveDataForFile::ParseFile(const Bytes& bytes) {
    eng::Result<std::string> text = ReadPrefixedText(bytes);
    if (!text) return eng::Result<std::map<std::string, std::string>>::Fail(text.Error());
    return ParseValues(*text);
}

bool SaveDataForFile::OnSaveDataHandle() {
    FileControll::CreateFolder(FolderPath());
    const Bytes bytes = JsonBytes();
    // the new file replaces the old one only once it reads back as a save
    const auto readable = [](const std::string& written) {
        return ParseFile(Bytes(written.begin(), written.end())).Ok();
    };
    std::string why;
    if (eng::DataPath::WriteAtomically(FilePath(), std::string(bytes.begin(), bytes.end()), &why, readable)) return true;
    eng::Log::Error("文件写入失败" + FilePath() + ":" + why);
    return false;
}

// Keeps the newest copies of this slot only. Other slots' copies have names that
// differ after "savedata_": digits only belong to this slot.
void SaveDataForFile::PruneBackups() const {
    if (maxBackupCount <= 0) return;
    const std::string prefix = FileName() + "_";
    struct Copy {
        fs::file_time_type time;
        fs::path path;
    };
    std::vector<Copy> copies;
    std::error_code ec;
    for (fs::directory_iterator it(BackupFolderPath(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0) continue;
        if (name.ends_with(".sav.tmp")) {  // a backup write that was killed before its rename
            std::error_code re;
            fs::remove(it->path(), re);
            continue;
        }
        if (name.compare(name.size() - 4, 4, ".sav") != 0) continue;
        const std::string stamp = name.substr(prefix.size(), name.size() - prefix.size() - 4);
        if (!std::all_of(stamp.begin(), stamp.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
        std::error_code te;
        copies.push_back({it->last_write_time(te), it->path()});
    }
    if ((int)copies.size() <= maxBackupCount) return;
    std::sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) {
        return a.time != b.time ? a.time < b.time : a.path < b.path;
    });
    for (size_t i = 0; i + (size_t)maxBackupCount < copies.size(); ++i) fs::remove(copies[i].path, ec);
}

void SaveDataForFile::KeepCorruptCopy() const {
    std::string why;
    if (eng::DataPath::KeepCorruptCopy(FilePath(), maxCorruptCount, &why).empty())
        eng::Log::Error("拷贝文件失败：" + why);
}

} // namespace Veskgame
