/*
 * Wraps POSIX calls, std::filesystem and the engine's storage helpers behind static calls that
 * report failure by their result, by a log line or both. The write overloads narrow down to the
 * string_view one, which hands the bytes to WriteWithMode and logs the reason it brings back.
 * Deleting and listing a tree both start from RelativeFiles and rebuild full paths with Join. No
 * state is kept between calls, so each one looks at the disk afresh.
 */
#include "game/data/FileControll.h"

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/storage/DataPath.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The size test comes first because the subtraction is unsigned and would wrap for a string
// shorter than the tail.
bool EndsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Loops because write may take only part of the data: with 10 bytes and a first result of 4, the
// next call starts at offset 4 with 6 left. An empty view succeeds without any write.
bool WriteAll(int fd, std::string_view bytes, std::string& why) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal interrupted the call before anything was written, so the same range is tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            why = std::strerror(errno);
            return false;
        }
        done += (size_t)n;
    }
    return true;
}

// Create is handed to the atomic writer; the other modes write into the target itself, so a
// failure midway can leave part of the bytes there. Without O_CREAT, Open and Truncate fail on a
// missing file.
bool WriteWithMode(const std::string& path, std::string_view bytes, FileMode mode, std::string& why) {
    if (mode == FileMode::Create) return eng::DataPath::WriteAtomically(path, std::string(bytes), &why);
    int flags = O_WRONLY | O_CLOEXEC;
    switch (mode) {
    case FileMode::CreateNew: flags |= O_CREAT | O_EXCL; break;
    case FileMode::Open: break;
    case FileMode::OpenOrCreate: flags |= O_CREAT; break;
    case FileMode::Truncate: flags |= O_TRUNC; break;
    case FileMode::Append: flags |= O_CREAT | O_APPEND; break;
    case FileMode::Create: break;
    }
    const int fd = ::open(path.c_str(), flags, eng::DataPath::kFileMode);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    const bool ok = WriteAll(fd, bytes, why);
    // close can still report a write error. It turns a success into a failure, but after a failed
    // WriteAll the first reason stays in why.
    if (::close(fd) != 0 && ok) {
        why = std::strerror(errno);
        return false;
    }
    return ok;
}

// Files below a folder, by their path relative to it, sorted so that listings
// are the same on every file system.
std::vector<std::string> RelativeFiles(const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return out;
    // An error while opening or advancing ends the walk, and the paths found so far are still
    // returned. Errors on a single entry go to fe instead, so they don't stop the loop.
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code fe;
        if (it->is_regular_file(fe)) out.push_back(fs::relative(it->path(), folder, fe).generic_string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

// Join("a", "b") and Join("a/", "b") both give "a/b"; an empty first part gives "b" alone, so a
// relative name doesn't turn into one under the root.
std::string FileControll::Join(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (a.back() == '/') return a + b;
    return a + "/" + b;
}

bool FileControll::CreateFile(const std::string& filePath) {
    if (FileExist(filePath)) return false;
    // O_EXCL keeps a file that appears after the check above from being opened as if it were new.
    // The answer then comes from the disk, so such a file still counts as existing.
    const int fd = ::open(filePath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, eng::DataPath::kFileMode);
    if (fd >= 0) ::close(fd);
    return FileExist(filePath);
}

bool FileControll::FileExist(const std::string& filePath) {
    std::error_code ec;
    return fs::is_regular_file(filePath, ec);
}

bool FileControll::CreateFolder(const std::string& folderPath) {
    if (FolderExist(folderPath)) return false;
    return eng::DataPath::CreatePrivateFolder(folderPath) && FolderExist(folderPath);
}

bool FileControll::FolderExist(const std::string& folderPath) {
    std::error_code ec;
    return fs::is_directory(folderPath, ec);
}

bool FileControll::WriteFile(const std::string& path, const Bytes& bytes) { return WriteFile(path, bytes, FileMode::Create); }

bool FileControll::WriteFile(const std::string& path, const Bytes& bytes, FileMode fileMode) {
    // The view borrows the vector's memory without copying it, which is enough because the write
    // finishes before this call returns.
    return WriteFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), fileMode);
}

bool FileControll::WriteFile(const std::string& path, std::string_view bytes, FileMode fileMode) {
    std::string why;
    if (WriteWithMode(path, bytes, fileMode, why)) return true;
    eng::Log::Error("文件写入失败" + path + ":" + why);
    return false;
}

// Joins the lines into one text first, so replacing goes through a single atomic write. An empty
// list appends nothing, or leaves an empty file when replacing.
bool FileControll::WriteFile(const std::string& path, bool append, const std::vector<std::string>& infos) {
    std::string text;
    for (const std::string& line : infos) {
        text += line;
        text += '\n';
    }
    return WriteFile(path, text, append ? FileMode::Append : FileMode::Create);
}

std::string FileControll::GetFileFolder(const std::string& filePath) { return fs::path(filePath).parent_path().string(); }

bool FileControll::CopyFile(const std::string& path, const std::string& toPath, bool overwrite) {
    std::error_code ec;
    const auto opts = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
    if (!fs::is_regular_file(path, ec)) {
        eng::Log::Error("拷贝文件失败：" + path + " is not a file");
        return false;
    }
    if (!fs::copy_file(path, toPath, opts, ec) || ec) {
        eng::Log::Error("拷贝文件失败：" + (ec ? ec.message() : toPath + " exists"));
        return false;
    }
    // a copy takes its source's mode; the player's files stay private whatever that was
    fs::permissions(toPath, fs::perms::owner_read | fs::perms::owner_write, ec);
    return true;
}

// Sorts the entries into folders and files before copying, then recurses into the folders first.
// Entries that are neither are skipped. If the listing breaks off, a warning is logged and what
// was gathered is still copied.
void FileControll::CopyFolder(const std::string& from, const std::string& to) {
    std::error_code ec;
    if (!FolderExist(to)) eng::DataPath::CreatePrivateFolder(to);
    std::vector<fs::directory_entry> folders, files;
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code te;
        if (it->is_directory(te)) folders.push_back(*it);
        else if (it->is_regular_file(te)) files.push_back(*it);
    }
    if (ec) eng::Log::Warning("拷贝失败:" + ec.message());
    for (const auto& d : folders) {
        const std::string name = d.path().filename().string();
        // The trailing "/" is harmless, since Join does not double it one level down.
        CopyFolder(Join(from, name) + "/", Join(to, name) + "/");
    }
    for (const auto& f : files) {
        std::error_code ce;
        fs::copy_file(f.path(), Join(to, f.path().filename().string()), fs::copy_options::overwrite_existing, ce);
        if (ce) eng::Log::Warning("拷贝失败:" + ce.message());
    }
}

std::optional<Bytes> FileControll::ReadFile(const std::string& path) {
    if (!FileExist(path)) return std::nullopt;
    eng::Result<Bytes> bytes = eng::ReadFileBytes(path);
    if (!bytes) return std::nullopt;
    return std::move(*bytes);
}

// Tells a file that can't be opened or is missing from one that fails while being read, so the log
// names the right cause. "a\r\n\nb\n" gives "a", "" and "b": blank lines are kept, but a final
// line end adds no extra empty line.
std::optional<std::vector<std::string>> FileControll::ReadTxtFile(const std::string& path) {
    eng::Result<std::string> read = eng::ReadFile(path);
    if ((!read && eng::OpenFailed(read.Error())) || !FileExist(path)) {
        eng::Log::Error("文件未能读取" + path + ": " + (FileExist(path) ? "cannot open" : "no such file"));
        return std::nullopt;
    }
    if (!read) {
        eng::Log::Error("文件未能读取" + path + ": read error");
        return std::nullopt;
    }
    const std::string& text = *read;
    size_t pos = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    std::vector<std::string> lines;
    while (pos < text.size()) {
        const size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string::npos) {
            lines.push_back(text.substr(pos));
            break;
        }
        lines.push_back(text.substr(pos, end - pos));
        // CR LF is skipped as one line end, otherwise it would yield an extra empty line. The
        // bounds test covers a CR as the last byte.
        pos = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

// The list is complete before the first removal, so deleting can't disturb the walk. The logged
// count includes the ".meta" files that are then kept. True means the folder existed; a removal
// that fails only shows up as DeleteFile's warning.
bool FileControll::DeleteAllFile(const std::string& fullPath) {
    if (!FolderExist(fullPath)) return false;
    const std::vector<std::string> files = RelativeFiles(fullPath);
    eng::Log::Info("删除路径：" + fullPath);
    eng::Log::Info("删除截图文件的长度" + std::to_string(files.size()));
    // each file by the path it was found at: a bare name joined to the top folder
    // could name another file, or none
    for (const std::string& rel : files)
        if (!EndsWith(rel, ".meta")) DeleteFile(Join(fullPath, rel));
    return true;
}

void FileControll::DeleteFile(const std::string& path) {
    std::error_code ec;
    // symlink_status looks at a link itself, not at its target: a dangling link can still be
    // removed, and a link to a folder is removed without touching that folder.
    const fs::file_status st = fs::symlink_status(path, ec);
    if (ec || !fs::exists(st) || fs::is_directory(st)) return;
    fs::remove(path, ec);
    if (ec) eng::Log::Warning("删除文件失败：" + path + ": " + ec.message());
}

std::vector<std::string> FileControll::GetAllFilePaths(const std::string& floderPath) {
    std::vector<std::string> out;
    for (const std::string& rel : RelativeFiles(floderPath))
        if (!EndsWith(rel, ".meta")) out.push_back(Join(floderPath, rel));
    return out;
}
