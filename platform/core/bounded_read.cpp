#include "platform/core/bounded_read.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zb {

namespace {
const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}
}  // namespace

BoundedRead readBoundedFile(const std::string& file, std::size_t maxBytes, std::string& text, std::string& why) {
    text.clear();
    // Opening a pipe for reading waits for a writer unless it is opened without blocking; the
    // flag is taken off again once the file is known to be a regular one.
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return BoundedRead::Missing;
        why = std::strerror(errno);
        return BoundedRead::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        why = std::strerror(errno);
        ::close(fd);
        return BoundedRead::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        why = std::string("is ") + kindOf(st.st_mode);
        ::close(fd);
        return BoundedRead::NotRegular;
    }
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        why = "is " + std::to_string(st.st_size) + " bytes";
        ::close(fd);
        return BoundedRead::TooLarge;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Read to one byte past its size: a file that grew past the bound since fstat is caught too.
    text.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t got = 0;
    for (;;) {
        if (got == text.size()) {
            if (got > maxBytes) break;
            text.resize(std::min(maxBytes + 1, text.size() * 2));
        }
        ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::strerror(errno);
            ::close(fd);
            text.clear();
            return BoundedRead::Failed;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got > maxBytes) {
        why = "grew past " + std::to_string(maxBytes) + " bytes while it was read";
        text.clear();
        return BoundedRead::TooLarge;
    }
    text.resize(got);
    return BoundedRead::Read;
}

}  // namespace zb
