/*
 * Translates English texts through a table of rows, either by the whole text or by a key with
 * places whose parts are translated in turn. use replaces the table and must run before text or
 * has can find words in it; text falls back to the English words and notes them as missing. The
 * file also picks a starting language from the environment.
 */
#include "platform/core/language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "platform/core/log.h"

namespace zb {

namespace {
std::string escapeRegex(const std::string& s) {
    static const std::string special = R"(\^$.|?*+()[]{})";
    std::string out;
    for (char c : s) {
        if (special.find(c) != std::string::npos) out += '\\';
        out += c;
    }
    return out;
}

// A key's places become groups: "Tap {1} Lamps" -> ^Tap (.+?) Lamps$.
bool compile(const std::string& key, std::string& re, int& places) {
    re.clear();
    places = 0;
    std::size_t i = 0;
    while (i < key.size()) {
        // Only a brace, one digit 1 to 9 and a closing brace make a place; other braces are
        // matched as plain text.
        if (key[i] == '{' && i + 2 < key.size() && key[i + 1] >= '1' && key[i + 1] <= '9' && key[i + 2] == '}') {
            re += "(.+?)";
            // A key's places must run from 1 without gaps: this keeps the highest digit, and
            // lookup drops a match whose captured parts do not come to that number.
            places = std::max(places, key[i + 1] - '0');
            i += 3;
            continue;
        }
        // Searching from i + 1 takes in a brace at i that opens no place, so each round moves
        // forward.
        std::size_t next = key.find('{', i + 1);
        std::string plain = key.substr(i, next == std::string::npos ? std::string::npos : next - i);
        re += escapeRegex(plain);
        i += plain.size();
    }
    return places > 0;
}
}  // namespace

// Everything from the previous table goes, the missing texts included, so a text missing again
// after a switch is logged again.
std::size_t Language::use(const std::string& code, const std::string& table, const std::string& where) {
    code_ = code.empty() ? kEnglish : code;
    ++revision_;
    exact_.clear();
    patterns_.clear();
    missing_.clear();
    std::istringstream in(table);
    std::string line;
    int number = 0;
    std::size_t rows = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        auto tab = line.find('\t');
        // Refuses a row with no TAB, an empty key, empty words or a second TAB.
        if (tab == std::string::npos || tab == 0 || tab + 1 >= line.size() ||
            line.find('\t', tab + 1) != std::string::npos) {
            log_->error(where + ":" + std::to_string(number) + ": a row is an English text, one TAB, its words");
            continue;
        }
        std::string key = line.substr(0, tab), words = line.substr(tab + 1);
        std::string re;
        int places = 0;
        // Keys with places are kept in table order, which decides the one lookup tries first.
        // Among plain keys the first row wins and a repeat is not counted.
        if (compile(key, re, places)) {
            try {
                patterns_.push_back({std::regex("^" + re + "$"), words, places});
            } catch (const std::regex_error&) {
                log_->error(where + ":" + std::to_string(number) + ": a key that cannot be matched");
                continue;
            }
        } else if (!exact_.emplace(key, words).second) {
            log_->error(where + ":" + std::to_string(number) + ": '" + key + "' has a row already");
            continue;
        }
        ++rows;
    }
    return rows;
}

namespace {
// Whether the code point starting at s[i] is a letter (ASCII or Latin with accents); sets len.
bool letterAt(const std::string& s, std::size_t i, std::size_t& len) {
    // Decodes one UTF-8 code point. For "é", bytes C3 A9, the lead gives 3 and (3 << 6) | 0x29 is
    // 0xE9, which is in the letter range below.
    auto c = static_cast<unsigned char>(s[i]);
    len = 1;
    if (c < 0x80) return std::isalpha(c) != 0;
    unsigned cp = 0;
    if ((c & 0xE0) == 0xC0) len = 2, cp = c & 0x1F;
    else if ((c & 0xF0) == 0xE0) len = 3, cp = c & 0x0F;
    else if ((c & 0xF8) == 0xF0) len = 4, cp = c & 0x07;
    else return false;
    // A sequence cut off by the end of the text counts as one byte, so the caller neither reads
    // past the end nor stops moving.
    if (i + len > s.size()) {
        len = 1;
        return false;
    }
    for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    // The two values left out are the multiplication and division signs, which sit among the
    // accented letters.
    return cp >= 0xC0 && cp <= 0x24F && cp != 0xD7 && cp != 0xF7;
}
constexpr int kDeepest = 8;  // parts within parts ("3 wrong tries, 1 hint")
}  // namespace

bool Language::needsNoEntry(const std::string& text) {
    bool previous = false;
    for (std::size_t i = 0, len = 1; i < text.size(); i += len) {
        bool letter = letterAt(text, i, len);
        if (letter && previous) return false;
        previous = letter;
    }
    return true;
}

// Tries the exact row first, then each pattern until one has parts that all fit. With a null out
// it only answers whether words exist.
bool Language::lookup(const std::string& english, std::string* out, int depth) const {
    if (auto it = exact_.find(english); it != exact_.end()) {
        if (out) *out = it->second;
        return true;
    }
    // A key of just {1} captures the whole text again, so without this bound the lookup would call
    // itself without end.
    if (depth >= kDeepest) return false;
    for (auto& p : patterns_) {
        std::smatch m;
        if (!std::regex_match(english, m, p.match)) continue;
        std::vector<std::string> parts;
        bool fits = true;
        for (int i = 1; i <= p.places && i < static_cast<int>(m.size()); ++i) {
            std::string part = m[i].str(), words;
            // A part is looked up in turn; a count or a letter stays as it is.
            if (lookup(part, &words, depth + 1)) part = words;
            else if (!needsNoEntry(part)) fits = false;
            parts.push_back(part);
        }
        if (!fits || static_cast<int>(parts.size()) != p.places) continue;
        if (out) {
            // With the words "Toca {1} llums" for "Tap {1} Lamps", the text "Tap 3 Lamps" has the
            // part "3", which stays as it is, and gives "Toca 3 llums". A place numbered above
            // p.places is copied as written.
            std::string s;
            for (std::size_t i = 0; i < p.words.size(); ++i) {
                if (p.words[i] == '{' && i + 2 < p.words.size() && p.words[i + 2] == '}' && p.words[i + 1] >= '1' &&
                    p.words[i + 1] <= '9' && p.words[i + 1] - '0' <= p.places) {
                    s += parts[p.words[i + 1] - '1'];
                    i += 2;
                } else {
                    s += p.words[i];
                }
            }
            *out = s;
        }
        return true;
    }
    return false;
}

bool Language::has(const std::string& english) const {
    return english.empty() || needsNoEntry(english) || lookup(english, nullptr, 0);
}

std::string Language::text(const std::string& english) const {
    if (english.empty() || code_ == kEnglish || needsNoEntry(english)) return english;
    std::string out;
    if (lookup(english, &out, 0)) return out;
    // insert reports true only for a new text, which keeps the warning to one per text and table.
    if (missing_.insert(english).second)
        log_->warn("language " + code_ + ": no words for '" + english + "', shown in English");
    return english;
}

std::string systemLanguage(const std::vector<std::string>& known) {
    const char* v = std::getenv("LANG");
    if (!v || !*v) return Language::kEnglish;
    std::string s = v;
    // Without any of these separators the whole value is the code: "C" stays "C" and ends as
    // English unless known lists it.
    std::string code = s.substr(0, s.find_first_of("_.-@"));
    for (auto& k : known)
        if (code == k) return k;
    return Language::kEnglish;
}

}  // namespace zb
