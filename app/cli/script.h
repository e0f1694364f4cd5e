// Scripts of input for headless runs: one command a line.
//   wait SECONDS | tap SEL | click SEL | drag SEL to SEL | touch X Y [F] | move X Y [F] | release [F]
//   key back | shot FILE | dump          (# starts a comment; X Y are canvas units; F is the
//   finger, 1 to 10, 1 when left out, so a script can hold several fingers at once)
#pragma once
#include <string>
#include <vector>

namespace zb::cli {

struct ScriptLine {
    enum class Kind { Wait, Tap, Click, Drag, Touch, Move, Release, Back, Shot, Dump };
    Kind kind;
    int line = 0;         // 1-based line in the script
    std::string a, b;     // selectors or file
    double x = 0, y = 0;  // wait seconds in x; touch and move position
    int finger = 1;       // touch, move and release: which finger
};

// Parses a whole script; on the first bad line returns false with "line N: ...".
bool parseScript(const std::string& text, std::vector<ScriptLine>& out, std::string& error);

}  // namespace zb::cli
