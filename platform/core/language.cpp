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
        if (key[i] == '{' && i + 2 < key.size() && key[i + 1] >= '1' && key[i + 1] <= '9' && key[i + 2] == '}') {
            re += "(.+?)";
            places = std::max(places, key[i + 1] - '0');
            i += 3;
            continue;
        }
        std::size_t next = key.find('{', i + 1);
        std::string plain = key.substr(i, next == std::string::npos ? std::string::npos : next - i);
        re += escapeRegex(plain);
        i += plain.size();
    }
    return places > 0;
}
}  // namespace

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
        if (tab == std::string::npos || tab == 0 || tab + 1 >= line.size() ||
            line.find('\t', tab + 1) != std::string::npos) {
            log_->error(where + ":" + std::to_string(number) + ": a row is an English text, one TAB, its words");
            continue;
        }
        std::string key = line.substr(0, tab), words = line.substr(tab + 1);
        std::string re;
        int places = 0;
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

bool Language::needsNoEntry(const std::string& text) {
    int letters = 0;
    for (unsigned char c : text)
        if (std::isalpha(c) || c >= 0xC0) ++letters;  // a UTF-8 lead byte counts one letter
    return letters <= 1;
}

bool Language::lookup(const std::string& english, std::string* out) const {
    if (auto it = exact_.find(english); it != exact_.end()) {
        if (out) *out = it->second;
        return true;
    }
    for (auto& p : patterns_) {
        std::smatch m;
        if (!std::regex_match(english, m, p.match)) continue;
        std::vector<std::string> parts;
        for (int i = 1; i <= p.places && i < static_cast<int>(m.size()); ++i) {
            std::string part = m[i].str();
            auto it = exact_.find(part);
            if (it != exact_.end()) part = it->second;
            else if (!needsNoEntry(part) && part.find_first_of("0123456789") == std::string::npos) {
                // A part of words the table lacks: not this key.
                parts.clear();
                break;
            }
            parts.push_back(part);
        }
        if (static_cast<int>(parts.size()) != p.places) continue;
        if (out) {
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
    return english.empty() || needsNoEntry(english) || lookup(english, nullptr);
}

std::string Language::text(const std::string& english) const {
    if (english.empty() || code_ == kEnglish || needsNoEntry(english)) return english;
    std::string out;
    if (lookup(english, &out)) return out;
    if (missing_.insert(english).second)
        log_->warn("language " + code_ + ": no words for '" + english + "', shown in English");
    return english;
}

std::string systemLanguage(const std::vector<std::string>& known) {
    const char* v = std::getenv("LANG");
    if (!v || !*v) return Language::kEnglish;
    std::string s = v;
    std::string code = s.substr(0, s.find_first_of("_.-@"));
    for (auto& k : known)
        if (code == k) return k;
    return Language::kEnglish;
}

}  // namespace zb
