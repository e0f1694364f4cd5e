// An advisory lock on a folder held while the object lives, so two instances of the app on one
// data folder can read, merge and write a file one after the other. It waits about a second for
// another holder; then (or where the system has no such lock) it holds nothing.
#pragma once
#include <string>

namespace zb {

class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    // Another holder kept the lock past the wait: nothing is held.
    bool gaveUp() const { return gaveUp_; }

private:
    static constexpr int kTries = 50;  // of 20 ms
    int fd_ = -1;
    bool gaveUp_ = false;
};

}  // namespace zb
