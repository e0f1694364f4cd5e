// The layers' include rules, read from the sources themselves: the engine layer includes
// nothing above it, and neither the framework nor the shell includes a pack's game, so a
// game can be added or removed without touching them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path sourceRoot() { return fs::path(ZIB_TEST_CONTENT_SOURCE).parent_path(); }

struct Include {
    std::string file;
    int line;
    std::string target;
};

// Every quoted include of the C++ files under one top folder.
std::vector<Include> quotedIncludes(const std::string& folder) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<Include> found;
    for (const auto& entry : fs::recursive_directory_iterator(sourceRoot() / folder)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream in(entry.path());
        std::string text;
        for (int n = 1; std::getline(in, text); ++n) {
            std::smatch m;
            if (std::regex_search(text, m, kInclude))
                found.push_back({fs::relative(entry.path(), sourceRoot()).string(), n, m[1]});
        }
    }
    return found;
}

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

TEST(Layering, EachLayerIncludesOnlyWhatItMay) {
    struct Rule {
        const char* folder;
        const char* why;
        bool (*allowed)(const std::string& target);
    };
    const Rule rules[] = {
        {"platform", "the engine layer knows nothing of the game above it",
         [](const std::string& t) { return startsWith(t, "platform/"); }},
        {"framework", "the framework serves every pack and includes none",
         [](const std::string& t) { return !startsWith(t, "minigames/"); }},
        {"shell", "the shell serves every pack and includes none",
         [](const std::string& t) { return !startsWith(t, "minigames/"); }},
    };
    for (const Rule& rule : rules) {
        const auto includes = quotedIncludes(rule.folder);
        EXPECT_FALSE(includes.empty()) << rule.folder << ": no sources found under " << sourceRoot();
        for (const Include& inc : includes)
            EXPECT_TRUE(rule.allowed(inc.target))
                << inc.file << ":" << inc.line << " includes \"" << inc.target << "\": " << rule.why;
    }
}
