// Runs a fuzz target without a fuzzing engine: every file of its seed corpus, then a fixed
// number of deterministic mutations of each (bytes flipped, cut, repeated). CI runs this; the
// real fuzzing runs with scripts/fuzz.sh.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR [MUTATIONS]\n", argv[0]);
        return 2;
    }
    int mutations = argc > 2 ? std::atoi(argv[2]) : 200;
    std::vector<std::string> seeds;
    for (auto& e : std::filesystem::directory_iterator(argv[1])) {
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        seeds.push_back(ss.str());
    }
    std::mt19937 rng(12345);
    long runs = 0;
    for (auto& s : seeds) {
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), s.size());
        ++runs;
        for (int i = 0; i < mutations; ++i) {
            std::string m = s;
            int edits = 1 + static_cast<int>(rng() % 4);
            for (int k = 0; k < edits && !m.empty(); ++k) {
                size_t at = rng() % m.size();
                switch (rng() % 4) {
                    case 0: m[at] = static_cast<char>(rng()); break;
                    case 1: m.erase(at, 1 + rng() % 8); break;
                    case 2: m.insert(at, m.substr(at, 1 + rng() % 16)); break;
                    case 3: m.insert(at, std::string(1, "{}[]\",:0-e"[rng() % 10])); break;
                }
            }
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(m.data()), m.size());
            ++runs;
        }
    }
    std::printf("%ld runs over %zu seeds\n", runs, seeds.size());
    return 0;
}
