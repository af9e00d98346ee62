/*
 * Writes lists of text lines to disk and hands the outcome back as a Result, and deletes files
 * through the global FileControll once it has confirmed that they exist.
 */
#include "game/data/zef/FileControll.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace ZEF {

eng::Result<bool> FileControll::CreatFile(const std::string& path, bool append, const std::vector<std::string>& infos) {
    std::ofstream out(path, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
    if (!out) return eng::Result<bool>::Fail("cannot open " + path + ": " + std::strerror(errno));
    for (const std::string& line : infos) out << line << '\n';
    // Pushes buffered lines out now, so that a failed write shows in the stream state tested next.
    out.flush();
    if (!out) return eng::Result<bool>::Fail("cannot write " + path);
    return eng::Result<bool>::Ok(true);
}

void FileControll::DeleteFile(const std::string& path) {
    if (::FileControll::FileExist(path)) ::FileControll::DeleteFile(path);
}

} // namespace ZEF
