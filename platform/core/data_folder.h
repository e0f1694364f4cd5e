// The app's persistent data folder: whole-file reads and writes by name. Names are relative
// and never leave the folder.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace zb {

class Log;

class DataFolder {
public:
    void setRoot(std::string root) { root_ = std::move(root); }
    const std::string& root() const { return root_; }
    // The file's full path, or empty when the name is not allowed.
    std::string path(const std::string& name) const;
    bool exists(const std::string& name) const;
    std::optional<std::string> readText(const std::string& name) const;
    bool writeText(const std::string& name, const std::string& text) const;
    bool writeBytes(const std::string& name, const std::vector<unsigned char>& bytes) const;
    bool remove(const std::string& name) const;
    static bool safeName(const std::string& name);

private:
    std::string root_;
};

// Creates a folder and the missing ones above it, each made durable (its parent synced), so a
// power cut cannot lose a folder that a file was just written into. False when it cannot.
bool createFolders(const std::string& folder);
// Writes a file atomically: temporary file, flush to disk, rename over the old one.
bool writeFileAtomically(const std::string& file, const std::string& data);
// Where an unreadable `file` is set aside: `file` + ".unreadable", with a number after it when that
// is taken, so a copy set aside never replaces an earlier one.
std::string asideName(const std::string& file);
// Removes the temporary files of writes to `file` that were killed before their rename (their
// writer no longer runs); returns how many.
int removeStaleTemporaries(const std::string& file);
// The same for the writes of every file in `folder`.
int removeStaleTemporariesIn(const std::string& folder);
// Moves what the folder `from` holds into the folder `to` (made when needed): what a program
// kept in an old place, read once from there. An entry `to` already has is kept and the old one
// dropped. `from` goes afterwards, and the folder above it too when that is left empty. Returns
// how many entries were moved; each failure is logged and leaves the old entry where it was.
int moveIntoFolder(const std::string& from, const std::string& to, Log* log = nullptr);

}  // namespace zb
