/*
 * Gives tests unique folders, byte-exact file reading and writing, and a port that refuses
 * connections; the only state kept between calls is the folder counter.
 */
#include "tests/support/files.h"

#include <sstream>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

namespace zb::test {

namespace fs = std::filesystem;

std::string tempDir(const std::string& hint) {
    static std::atomic<int> n{0};
    // The process id keeps test processes running side by side apart, and the counter separates
    // calls within one: hint "a" in process 812 gives "a-812-0", then "a-812-1".
    std::string d =
        std::string(ZIB_TEST_BINARY_DIR) + "/tmp/" + hint + "-" + std::to_string(::getpid()) + "-" + std::to_string(n++);
    // Process ids come round again, so a folder of the same name may be left from an earlier run.
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeFile(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

int closedLoopbackPort() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so bind takes a free one and getsockname reads back which.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    close(s);
    return ntohs(a.sin_port);
}

}  // namespace zb::test
