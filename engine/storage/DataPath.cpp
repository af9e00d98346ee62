/*
 * Finds the data folder and does the file work that must survive crashes. WriteAtomically never
 * touches the target until a complete, verified temporary is renamed over it, so a killed write
 * leaves the old file plus a ".tmp" that RemoveStaleTemporary clears. KeepCorruptCopy saves
 * damaged files under rising numbers. Failures come back as return values, with the reason in
 * error where the caller passes one.
 */
#include "engine/storage/DataPath.h"

#include "engine/scene/World.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace eng {

fs::path DataPath::DefaultRoot() {
    // A variable that is set but empty counts as unset, here and for HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "gloamkite";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/gloamkite";
    return fs::temp_directory_path() / "gloamkite";
}

fs::path DataPath::Root() {
    World* w = World::Current();
    if (w && !w->Config().dataDir.empty()) return fs::path(w->Config().dataDir);
    return DefaultRoot();
}

bool DataPath::CreatePrivateFolder(const fs::path& folder, std::string* error) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    // Recurses upwards first, so parents exist before their children. The comparison with folder
    // ends the recursion at the root, which is its own parent.
    if (folder.has_parent_path() && folder.parent_path() != folder && !CreatePrivateFolder(folder.parent_path(), error))
        return false;
    // EEXIST is not a failure yet: another process may have made the folder in the meantime. The
    // check below then tells a folder from a plain file of that name.
    if (::mkdir(folder.c_str(), kFolderMode) != 0 && errno != EEXIST) {
        if (error) *error = "cannot create " + folder.string() + ": " + std::strerror(errno);
        return false;
    }
    if (!fs::is_directory(folder, ec)) {
        if (error) *error = folder.string() + " is not a folder";
        return false;
    }
    return true;
}

bool DataPath::SyncFolder(const fs::path& folder) {
    // An empty path, as parent_path() gives for a bare file name, means the current folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

fs::path DataPath::KeepCorruptCopy(const fs::path& file, int keep, std::string* error) {
    const std::string prefix = file.filename().string() + ".corrupt-";
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::vector<std::pair<long, fs::path>> copies;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string n = name.substr(prefix.size());
        // At most nine digits, so std::stol cannot overflow even where long has 32 bits. Other
        // suffixes are not counted as copies and so are never pruned.
        if (n.size() > 9 || !std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
        copies.emplace_back(std::stol(n), it->path());
    }
    // Sorted by number rather than by name, so 10 comes after 9. With copies 2, 9 and 10 present
    // the next is 11; gaps are not refilled.
    std::sort(copies.begin(), copies.end());
    long next = copies.empty() ? 1 : copies.back().first + 1;
    fs::path copy;
    for (int tries = 0;; ++tries, ++next) {
        copy = file;
        copy += ".corrupt-" + std::to_string(next);
        ec.clear();
        fs::copy_file(file, copy, ec);  // never over an existing copy: try the next number
        // Only a name already taken leads to another try, up to 21 in all; success or any other
        // error ends the loop with ec telling which.
        if (ec != std::errc::file_exists || tries == 20) break;
    }
    if (!ec) fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write, ec);
    if (ec) {
        if (error) *error = ec.message();
        return {};
    }
    // The new copy has the highest number, so it goes last and pruning starts at the oldest. With
    // keep 5 and six copies, only the first is removed; a keep of 0 or less prunes nothing.
    copies.emplace_back(next, copy);
    // a file that stays damaged makes a copy at every start: keep the newest few only
    for (size_t i = 0; keep > 0 && copies.size() - i > (size_t)keep; ++i) fs::remove(copies[i].second, ec);
    SyncFolder(folder);
    return copy;
}

void DataPath::RemoveStaleTemporary(const fs::path& file) {
    fs::path tmp = file;
    tmp += ".tmp";
    std::error_code ec;
    // symlink_status looks at the name itself, so a link called ".tmp" is not taken for a regular
    // file and stays.
    if (fs::is_regular_file(fs::symlink_status(tmp, ec)) && fs::remove(tmp, ec)) SyncFolder(file.parent_path());
}

bool DataPath::WriteAtomically(const fs::path& file, const std::string& bytes, std::string* error,
                               const std::function<bool(const std::string&)>& check) {
    std::error_code ec;
    fs::path tmp = file;
    tmp += ".tmp";
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        fs::remove(tmp, ec);
        return false;
    };
    // The errno text is built before fail runs, because removing the temporary could change errno.
    auto sysFail = [&](const std::string& what) { return fail(what + ": " + std::strerror(errno)); };
    // a stale temporary may be a link planted by someone else: never write through it
    if (!fs::is_directory(fs::symlink_status(tmp, ec))) fs::remove(tmp, ec);
    // O_EXCL makes the open fail if the name exists again after the removal above. Reading is
    // requested too, as the same descriptor serves the read-back.
    int fd = ::open(tmp.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
    if (fd < 0) {
        // Returns without fail, which would delete a file this call did not create.
        if (error) *error = "cannot create " + tmp.string() + ": " + std::strerror(errno);
        return false;
    }
    ::fchmod(fd, kFileMode);  // the umask can only narrow it, but say it plainly
    size_t done = 0;
    // write may accept only part of the bytes, so the loop resumes at done; a signal's
    // interruption is simply retried.
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            return sysFail("cannot write " + tmp.string());
        }
        done += (size_t)n;
    }
    // Flushed before the rename, so that the new name cannot reach the disk ahead of the contents.
    if (::fsync(fd) != 0) {
        ::close(fd);
        return sysFail("cannot flush " + tmp.string());
    }
    // read back what reached the file: a file the reader refuses must never replace a good one
    std::string back(bytes.size(), '\0');
    size_t got = 0;
    while (got < back.size()) {
        // pread takes its own offset, so the file position left at the end by writing does not
        // matter.
        ssize_t n = ::pread(fd, back.data() + got, back.size() - got, (off_t)got);
        if (n < 0 && errno == EINTR) continue;
        // An error or early end leaves got short, which the size comparison below reports.
        if (n <= 0) break;
        got += (size_t)n;
    }
    ::close(fd);
    if (got != bytes.size() || back != bytes) return fail("the written file " + tmp.string() + " does not read back");
    if (check && !check(back)) return fail("the written file " + tmp.string() + " does not read back as valid");
    if (std::rename(tmp.c_str(), file.c_str()) != 0) return sysFail("cannot replace " + file.string());
    // The result is ignored: the new file is already in place, and only the rename's durability
    // depends on this.
    SyncFolder(file.parent_path());
    return true;
}

} // namespace eng
