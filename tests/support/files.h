// Temporary folders and files for tests.
#pragma once
#include <string>

namespace zb::test {

// A fresh folder under the test binary dir.
std::string tempDir(const std::string& hint);
void writeFile(const std::string& path, const std::string& text);
// A loopback port nobody listens on: bound once, then closed (for "connection refused").
int closedLoopbackPort();

}  // namespace zb::test
