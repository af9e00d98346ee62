#pragma once
// Veskgame::SaveDataForFile: the file store of one slot under a base folder:
//   savePath/savedatas/savedata[_USERID].sav            the save file
//   savePath/savedatas_backup/savedata[_USERID]_YYYYMDHm.sav   dated copies, one per load and minute
// Writes go to a temporary file that is read back and checked, then replaces the
// save file, so a crash leaves the old or the new file and never one the reader
// refuses. Each load checks the file first: a good one is copied into the backup
// folder, keeping the newest maxBackupCount copies of the slot; one that cannot be
// read (a cut-off length prefix or text, or text that is not a JSON object of
// strings) fails the load, stays in place, is copied aside as
// savedata[_USERID].sav.corrupt-N (the newest maxCorruptCount kept) and never
// enters the backups; the values in memory stay as they were. Every file is 0600.

#include "game/data/BaseFileSaveData.h"

#include <string>

namespace Veskgame {

class SaveDataForFile : public BaseFileSaveData {
public:
    int maxBackupCount = 10;  // dated copies kept per slot
    int maxCorruptCount = 3;  // copies of damaged files kept per slot

    SaveDataForFile(std::string userId, std::string savePath);

    const std::string& BaseFolderPath() const { return savePath; }
    std::string FolderPath() const { return savePath + "/savedatas"; }
    std::string BackupFolderPath() const { return savePath + "/savedatas_backup"; }
    // "savedata", or "savedata_" + user id.
    std::string FileName() const { return userId.empty() ? "savedata" : "savedata_" + userId; }
    std::string FilePath() const { return FolderPath() + "/" + FileName() + ".sav"; }
    // The backup name for the current local minute: year, month, day, hour and minute
    // in plain decimal, no separators: 9:03 on 7 May 2024 gives savedata_20245793.sav.
    std::string BackupFilePath() const;

protected:
    void OnLoadDataHandle() override;
    bool OnSaveDataHandle() override;

private:
    // The values of a whole save file: its length prefix, then a JSON object of strings.
    static eng::Result<std::map<std::string, std::string>> ParseFile(const Bytes& bytes);
    void PruneBackups() const;
    void KeepCorruptCopy() const;
    std::string savePath;
};

} // namespace Veskgame
