/*
 * Turns the text of an input script into a list of ScriptLine records, one command a line.
 * parseScript trims the line, splits off the command word and checks the rest by the rules of that
 * command, using number and finger for numeric parts. Selectors and file names are kept as text
 * and not looked up. The first bad line ends the parse with a message, and the lines before it are
 * already in the output.
 */
#include "app/cli/script.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace zb::cli {

namespace {
bool number(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // The whole text must be a number, and "inf", "nan" and overflowing values such as "1e999",
    // which strtod accepts, are refused.
    return !*end && std::isfinite(out);
}

bool finger(const std::string& s, int& out) {
    double f = 0;
    // "2" and "2.0" both pass, while "2.5" fails. The output is written only on success, so a
    // caller's default survives a refusal.
    if (!number(s, f) || f != static_cast<int>(f) || f < 1 || f > 10) return false;
    out = static_cast<int>(f);
    return true;
}

std::string trim(const std::string& s) {
    // The carriage return is stripped too, so files with Windows line ends parse the same. Text of
    // blanks alone gives "".
    size_t a = s.find_first_not_of(" \t\r");
    size_t b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}
}  // namespace

bool parseScript(const std::string& text, std::vector<ScriptLine>& out, std::string& error) {
    std::istringstream in(text);
    std::string raw;
    int n = 0;
    while (std::getline(in, raw)) {
        // Counted before blank lines and comments are skipped, so the numbers in messages match
        // the file.
        ++n;
        std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        size_t sp = line.find_first_of(" \t");
        std::string cmd = line.substr(0, sp);
        std::string rest = sp == std::string::npos ? "" : trim(line.substr(sp));
        // Sets the message and returns false, so a branch can report and leave in one statement.
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(n) + ": " + why + ": '" + line + "'";
            return false;
        };
        ScriptLine s{};
        s.line = n;
        if (cmd == "wait") {
            s.kind = ScriptLine::Kind::Wait;
            if (!number(rest, s.x) || s.x < 0) return fail("wait needs a number of seconds");
        } else if (cmd == "tap" || cmd == "click") {
            s.kind = cmd == "tap" ? ScriptLine::Kind::Tap : ScriptLine::Kind::Click;
            if (rest.empty()) return fail(cmd + " needs a selector");
            s.a = rest;
        } else if (cmd == "drag") {
            s.kind = ScriptLine::Kind::Drag;
            // The first " to " splits the line, and 4 is its length: "drag Box to Bin" gives "Box"
            // and "Bin". A first selector that itself contains " to " would therefore be cut
            // short.
            size_t to = rest.find(" to ");
            if (to == std::string::npos) return fail("drag needs 'SEL to SEL'");
            s.a = trim(rest.substr(0, to));
            s.b = trim(rest.substr(to + 4));
            if (s.a.empty() || s.b.empty()) return fail("drag needs 'SEL to SEL'");
        } else if (cmd == "touch" || cmd == "move") {
            s.kind = cmd == "touch" ? ScriptLine::Kind::Touch : ScriptLine::Kind::Move;
            std::istringstream xy(rest);
            std::string xs, ys, fs, extra;
            // Missing words stay empty: number refuses an empty X or Y, and an empty finger keeps
            // the record's default. A fourth word lands in extra and fails the line.
            xy >> xs >> ys >> fs >> extra;
            if (!number(xs, s.x) || !number(ys, s.y) || !extra.empty()) return fail(cmd + " needs X Y [FINGER]");
            if (!fs.empty() && !finger(fs, s.finger)) return fail(cmd + ": the finger is a number from 1 to 10");
        } else if (cmd == "release") {
            s.kind = ScriptLine::Kind::Release;
            if (!rest.empty() && !finger(rest, s.finger)) return fail("release takes a finger from 1 to 10 or nothing");
        } else if (cmd == "key") {
            s.kind = ScriptLine::Kind::Back;
            if (rest != "back") return fail("the only key is 'back'");
        } else if (cmd == "shot") {
            s.kind = ScriptLine::Kind::Shot;
            if (rest.empty()) return fail("shot needs a file");
            s.a = rest;
        } else if (cmd == "dump") {
            s.kind = ScriptLine::Kind::Dump;
            if (!rest.empty()) return fail("dump takes nothing");
        } else {
            return fail("unknown command '" + cmd + "'");
        }
        out.push_back(s);
    }
    return true;
}

}  // namespace zb::cli
