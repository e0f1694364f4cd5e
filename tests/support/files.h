// Temporary folders and files for tests.
#pragma once
#include <string>

namespace zb::test {

// A fresh folder under the test binary dir.
std::string tempDir(const std::string& hint);
void writeFile(const std::string& path, const std::string& text);

}  // namespace zb::test
