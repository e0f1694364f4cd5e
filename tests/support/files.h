// Temporary folders and files for tests.
#pragma once
#include <filesystem>
#include <string>

namespace zb::test {

// A fresh folder under the test binary dir.
std::string tempDir(const std::string& hint);
void writeFile(const std::string& path, const std::string& text);
// The whole file, as bytes; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);
// A loopback port nobody listens on: bound once, then closed (for "connection refused").
int closedLoopbackPort();

}  // namespace zb::test
