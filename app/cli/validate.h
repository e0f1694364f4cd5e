// Loads every scene and template file and checks every resource they name; each problem is
// reported with its file and place.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace zb {
class Engine;
}

namespace zb::cli {

struct Validation {
    std::vector<std::string> problems;  // each with its file and place
    size_t sceneFiles = 0;              // scene files checked (in the order or not)
    size_t templateFiles = 0;           // template files checked
    // What a language besides English leaves in English (a text without words, a voice line
    // without its clip): shown and spoken in English, so reported but no problem.
    std::vector<std::string> languageNotes;
};

Validation validate(Engine& e, const std::string& contentDir);
// The problems alone.
std::vector<std::string> validateContent(Engine& e, const std::string& contentDir);

}  // namespace zb::cli
