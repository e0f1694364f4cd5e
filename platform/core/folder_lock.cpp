#include "platform/core/folder_lock.h"

#include <fcntl.h>
#include <unistd.h>
#if __has_include(<sys/file.h>) && !defined(__EMSCRIPTEN__)
#include <sys/file.h>
#define ZB_HAVE_FLOCK 1
#else
#define ZB_HAVE_FLOCK 0
#endif

namespace zb {

FolderLock::FolderLock(const std::string& folder) {
#if ZB_HAVE_FLOCK
    fd_ = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The other holds it for one read and write only; one that hangs holding it must not hang
    // this one: after about a second this one goes on without the lock.
    for (int tries = 0; fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0; ++tries) {
        if (tries == kTries) {
            ::close(fd_);
            fd_ = -1;
            gaveUp_ = true;
            break;
        }
        ::usleep(20000);
    }
#else
    (void)folder;
#endif
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
}

}  // namespace zb
