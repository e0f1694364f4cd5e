#include "tests/support/files.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

namespace zb::test {

namespace fs = std::filesystem;

std::string tempDir(const std::string& hint) {
    static std::atomic<int> n{0};
    std::string d = std::string(ZIB_TEST_BINARY_DIR) + "/tmp/" + hint + "-" + std::to_string(::getpid()) + "-" +
                    std::to_string(n++);
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

void writeFile(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace zb::test
