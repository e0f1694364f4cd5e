// The language texts are shown in. English is the source: a shown text's key is its English
// words, and a language other than English gives a table from those words to its own
// (`<built content>/<code>/texts.tsv`, UTF-8, `english<TAB>words`, `#` comments). A key may hold
// places `{1}` ... `{9}`, each standing for any part of a text set from code ("Tap {1} Lamps");
// the part is itself looked up, or kept as it stands where it has no two letters in a row (a
// count, "A, B, C"). A text with no two letters in a row ("A", "12", "✓", "x3") needs no entry. A text the table lacks is shown in English, logged once.
#pragma once
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace zb {

class Log;

class Language {
public:
    static constexpr const char* kEnglish = "en";

    explicit Language(Log& log) : log_(&log) {}

    const std::string& code() const { return code_; }
    bool english() const { return code_ == kEnglish; }
    // Changes at every switch, so a shown text knows to look itself up again.
    unsigned revision() const { return revision_; }

    // Switches to code with the table's text (empty for English). Malformed rows are logged
    // with the file's name and line and left out. -> the rows read.
    std::size_t use(const std::string& code, const std::string& table, const std::string& where);
    // The words shown for an English text in this language.
    std::string text(const std::string& english) const;
    // Whether the table gives words for this English text (exactly or by a key with places);
    // a text that needs none counts as given.
    bool has(const std::string& english) const;
    // A text needs no entry: no two letters in a row (a letter, a number, a mark).
    static bool needsNoEntry(const std::string& text);
    // Every text shown in English so far for want of an entry.
    const std::set<std::string>& missing() const { return missing_; }

private:
    struct Pattern {
        std::regex match;
        std::string words;  // with {1} ... {9}
        int places = 0;
    };
    bool lookup(const std::string& english, std::string* out, int depth) const;
    Log* log_;
    std::string code_ = kEnglish;
    unsigned revision_ = 0;
    std::map<std::string, std::string> exact_;
    std::vector<Pattern> patterns_;
    mutable std::set<std::string> missing_;
};

// The system's language where it is one the game has ("ca" from LANG=ca_ES.UTF-8), else English.
// The browser's runtime sets LANG from the page's language, so the same rule serves both.
std::string systemLanguage(const std::vector<std::string>& known);

}  // namespace zb
