/*
 * Keeps files in a folder so that a crash or power cut leaves either the old or the new contents.
 * DataFolder turns a name into a path, refusing names that are not allowed, and its writes create
 * the folders first and then go through a temporary file that is renamed. The remaining functions
 * tidy up around that: they remove temporaries of dead writers, move an old folder's contents and
 * choose names for files set aside.
 */
#include "platform/core/data_folder.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "platform/core/log.h"
#include "platform/core/resources.h"

namespace zb {

namespace fs = std::filesystem;

namespace {
// A new or renamed entry is only durable once its folder is synced. This is best effort: a folder
// that cannot be opened is passed over. An empty name stands for the current folder, as
// parent_path gives for a bare file name.
void syncFolder(const std::string& folder) {
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}
}  // namespace

bool createFolders(const std::string& folder) {
    if (folder.empty()) return true;
    std::error_code ec;
    fs::path path(folder);
    if (fs::is_directory(path, ec)) return true;
    fs::path parent = path.parent_path();
    // Parents come first, because create_directory makes one level only. The comparison with the
    // path itself ends the recursion at the root, whose parent is the root.
    if (!parent.empty() && parent != path && !createFolders(parent.string())) return false;
    // Another process may have created the folder since the test above; it being there now counts
    // as success.
    if (!fs::create_directory(path, ec) && !fs::is_directory(path, ec)) return false;
    syncFolder(parent.string());
    return true;
}

bool writeFileAtomically(const std::string& file, const std::string& data) {
    // The temporary sits beside its target, so the rename stays within one file system, and the
    // process id keeps two processes from writing to the same one.
    std::string tmp = file + ".tmp" + std::to_string(::getpid());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < data.size()) {
        // write may take fewer bytes than asked, so each round goes on from where the last one
        // stopped.
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n <= 0) {
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    // The data was synced before this point; renaming earlier could put a name on contents that
    // never reached the disk.
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename lives in the folder: sync it too, or a power cut may bring back the old file or
    // none at all.
    syncFolder(fs::path(file).parent_path().string());
    return true;
}

namespace {

// True when `name` is `prefix` + ".tmp" + the id of a process that no longer runs: what a write
// killed before its rename leaves behind. A writer that still runs may be about to rename its
// file, so its temporary is not stale.
bool staleTemporary(const std::string& name, const std::string& prefix) {
    // For "save.json.tmp4121" and the prefix "save.json", the digits are "4121". At most nine are
    // accepted, so the number fits a process id.
    std::string mark = prefix + ".tmp";
    if (name.size() <= mark.size() || name.compare(0, mark.size(), mark) != 0) return false;
    std::string digits = name.substr(mark.size());
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) return false;
    pid_t writer = static_cast<pid_t>(std::stol(digits));
    // Signal 0 sends nothing and only asks whether the process exists. EPERM means that it does
    // but belongs to another user, so its file is left alone.
    return writer != ::getpid() && !(::kill(writer, 0) == 0 || errno == EPERM);
}

// Removes the stale temporaries in `folder` whose target name `matches`.
template <class Matches>
int removeStale(const fs::path& folder, Matches matches) {
    std::error_code ec;
    int removed = 0;
    for (auto& ent : fs::directory_iterator(folder, ec)) {
        std::string name = ent.path().filename().string();
        // The last ".tmp" is the mark, so a target with ".tmp" in its own name still works:
        // "a.tmp.tmp12" belongs to "a.tmp".
        std::size_t tmp = name.rfind(".tmp");
        if (tmp == std::string::npos || !matches(name.substr(0, tmp)) || !staleTemporary(name, name.substr(0, tmp)))
            continue;
        if (fs::remove(ent.path(), ec)) ++removed;
    }
    return removed;
}

}  // namespace

int removeStaleTemporaries(const std::string& file) {
    fs::path target(file);
    std::string own = target.filename().string();
    return removeStale(target.parent_path(), [&](const std::string& name) { return name == own; });
}

int removeStaleTemporariesIn(const std::string& folder) {
    return removeStale(fs::path(folder), [](const std::string&) { return true; });
}

int moveIntoFolder(const std::string& from, const std::string& to, Log* log) {
    std::error_code ec;
    // The equivalent test matters: if both names led to the same folder, every entry would be
    // found at its target already and be deleted below.
    if (from.empty() || to.empty() || !fs::is_directory(from, ec) || fs::equivalent(from, to, ec)) return 0;
    if (!createFolders(to)) {
        if (log) log->error("cannot create '" + to + "'; the files in '" + from + "' stay there");
        return 0;
    }
    int moved = 0;
    bool left = false;  // an entry that could not be moved: the old folder stays
    for (auto& ent : fs::directory_iterator(from, ec)) {
        fs::path target = fs::path(to) / ent.path().filename();
        std::error_code e;
        if (fs::exists(target, e)) {
            fs::remove_all(ent.path(), e);
            continue;
        }
        // A rename only works within one file system; any error here leads to the copy below.
        fs::rename(ent.path(), target, e);
        if (e) {  // another file system: copy, then remove
            e.clear();
            fs::copy(ent.path(), target, fs::copy_options::recursive, e);
            if (!e) fs::remove_all(ent.path(), e);
        }
        if (e) {
            left = true;
            if (log) log->warn("could not move '" + ent.path().string() + "' to '" + to + "': " + e.message());
            continue;
        }
        ++moved;
    }
    if (ec) {
        if (log) log->warn("cannot read '" + from + "': " + ec.message());
        return moved;
    }
    if (!left) {
        // "/a/old/" has no file name part and is cut to "/a/old", so that its parent is "/a" and
        // not the folder itself.
        fs::path old(from);
        while (!old.empty() && !old.has_filename()) old = old.parent_path();  // a trailing separator
        // remove deletes a folder only when it is empty. If it fails, ec is set and the folder
        // above is not touched.
        fs::remove(old, ec);
        if (fs::path above = old.parent_path(); !ec && fs::is_empty(above, ec)) fs::remove(above, ec);
    }
    if (moved && log) log->info("moved " + std::to_string(moved) + " files from '" + from + "' to '" + to + "'");
    syncFolder(to);
    return moved;
}

bool DataFolder::safeName(const std::string& name) { return Resources::safePath(name); }

std::string DataFolder::path(const std::string& name) const {
    // Every other method goes through here and takes an empty path as a refusal, so an unset root
    // or a disallowed name never reaches the disk.
    if (root_.empty() || !safeName(name)) return {};
    return root_.back() == '/' ? root_ + name : root_ + "/" + name;
}

bool DataFolder::exists(const std::string& name) const {
    auto p = path(name);
    std::error_code ec;
    return !p.empty() && fs::is_regular_file(p, ec);
}

std::optional<std::string> DataFolder::readText(const std::string& name) const {
    auto p = path(name);
    if (p.empty()) return std::nullopt;
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    // An empty file gives an empty string; only a refused name or a file that does not open gives
    // nullopt.
    return ss.str();
}

bool DataFolder::writeText(const std::string& name, const std::string& text) const {
    auto p = path(name);
    if (p.empty()) return false;
    // The name may contain folders of its own, which are made before the write.
    return createFolders(fs::path(p).parent_path().string()) && writeFileAtomically(p, text);
}

bool DataFolder::writeBytes(const std::string& name, const std::vector<unsigned char>& bytes) const {
    return writeText(name, std::string(bytes.begin(), bytes.end()));
}

bool DataFolder::remove(const std::string& name) const {
    auto p = path(name);
    std::error_code ec;
    return !p.empty() && fs::remove(p, ec);
}

std::string asideName(const std::string& file) {
    std::string aside = file + ".unreadable";
    std::error_code ec;
    // Only picks a free name and moves nothing. The second copy gets ".unreadable.2", the third
    // ".unreadable.3".
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) aside = file + ".unreadable." + std::to_string(n);
    return aside;
}

}  // namespace zb
