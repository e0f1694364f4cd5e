// The language layer: shown texts by their English words, keys with places for texts set from
// code, what needs no entry, the English fallback logged once, a malformed table reported with
// its line; voice lines from the language's folder, English where it has none (logged once).
#include <gtest/gtest.h>

#include "tests/core/probe.h"
#include "tests/support/files.h"

namespace zb::test {

namespace {

const char* const kTable =
    "# a comment\n"
    "Settings\tConfiguració\n"
    "Tap {1} Lamps\tToca {1} llums\n"
    "{1} wrong tries\t{1} errors\n"
    "{1}, {2}\t{1}, {2}\n"
    "went well: {1}\tha anat bé: {1}\n"
    "red\tvermell\n"
    "What is {1} plus {2}?\tQuant fan {1} més {2}?\n"
    "eleven\tonze\n"
    "twenty-one\tvint-i-u\n";

// A 0.25 s silent WAV.
std::string silentWav() {
    auto le32 = [](unsigned v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    std::string data(2000, char(128));
    return "RIFF" + le32(36 + data.size()) + "WAVEfmt " + le32(16) + std::string{1, 0, 1, 0} + le32(8000) + le32(8000) +
           std::string{1, 0, 8, 0} + "data" + le32(data.size()) + data;
}

}  // namespace

TEST(Language, TextsByTheirEnglishWordsWithPlacesAndTheFallback) {
    CoreWorld w("language_texts");
    writeFile(w.dir + "/assets/ca/texts.tsv", kTable);
    ASSERT_TRUE(w.engine.setLanguage("ca"));
    const Language& l = w.engine.language();
    struct Case {
        const char* english;
        const char* shown;
    } cases[] = {
        {"Settings", "Configuració"},
        {"Tap 5 Lamps", "Toca 5 llums"},                         // a count set from code
        {"3 wrong tries, 2 wrong tries", "3 errors, 2 errors"},  // parts within parts
        {"went well: A B C", "ha anat bé: A B C"},               // letters need no entry
        {"went well: red, A", "ha anat bé: vermell, A"},
        {"What is eleven plus twenty-one?", "Quant fan onze més vint-i-u?"},
        {"A", "A"},
        {"12", "12"},
        {"✓", "✓"},
        {"_ _", "_ _"},
        {"x3", "x3"},                                  // no two letters in a row
        {"Tap the lamps", "Tap the lamps"},            // no entry: English
        {"went well: Tuesday", "went well: Tuesday"},  // a part without words
    };
    for (auto& c : cases) EXPECT_EQ(l.text(c.english), c.shown) << c.english;
    EXPECT_TRUE(l.has("Tap 7 Lamps"));
    EXPECT_FALSE(l.has("Tap the lamps"));
    EXPECT_EQ(l.missing(), (std::set<std::string>{"Tap the lamps", "went well: Tuesday"}));
    l.text("Tap the lamps");
    int logged = 0;
    for (auto& e : w.events)
        if (e.ev == "log" && e.str("text").find("'Tap the lamps'") != std::string::npos) ++logged;
    EXPECT_EQ(logged, 1) << "a missing text is logged once";

    ASSERT_TRUE(w.engine.setLanguage("en"));
    EXPECT_EQ(w.engine.language().text("Settings"), "Settings");
    EXPECT_FALSE(w.engine.setLanguage("xx")) << "no table: English kept";
    EXPECT_TRUE(w.engine.language().english());
    EXPECT_FALSE(w.engine.setLanguage("../ca"));
}

TEST(Language, AMalformedRowIsReportedWithItsLineAndLeftOut) {
    CoreWorld w("language_bad");
    writeFile(w.dir + "/assets/ca/texts.tsv", "Settings\tConfiguració\nno tab here\nSettings\tAltre\nA\tB\tC\n");
    ASSERT_TRUE(w.engine.setLanguage("ca"));
    EXPECT_TRUE(w.loggedContaining("ca/texts.tsv:2:"));
    EXPECT_TRUE(w.loggedContaining("ca/texts.tsv:3: 'Settings' has a row already"));
    EXPECT_TRUE(w.loggedContaining("ca/texts.tsv:4:"));
    EXPECT_EQ(w.engine.language().text("Settings"), "Configuració") << "the first row holds";
}

TEST(Language, VoiceLinesFromTheLanguagesFolderElseEnglishLoggedOnce) {
    CoreWorld w("language_voices");
    writeFile(w.dir + "/assets/ca/texts.tsv", kTable);
    for (auto* f : {"/assets/Lines/a.wav", "/assets/Lines/b.wav", "/assets/ca/Lines/a.wav", "/assets/Sfx/pop.wav",
                    "/assets/ca/Sfx/pop.wav"})
        writeFile(w.dir + f, silentWav());
    ASSERT_TRUE(w.engine.setLanguage("ca", {"Lines/"}));
    auto& r = w.engine.resources();
    EXPECT_EQ(r.clip("Lines/a")->file, w.dir + "/assets/ca/Lines/a.wav");
    EXPECT_EQ(r.clip("Lines/b")->file, w.dir + "/assets/Lines/b.wav") << "English where Catalan has none";
    EXPECT_EQ(r.clip("Sfx/pop")->file, w.dir + "/assets/Sfx/pop.wav") << "only spoken paths change";
    r.clearCache();
    r.clip("Lines/b");
    int logged = 0;
    for (auto& e : w.events)
        if (e.ev == "log" && e.str("text").find("no ca voice 'Lines/b'") != std::string::npos) ++logged;
    EXPECT_EQ(logged, 1);
    ASSERT_TRUE(w.engine.setLanguage("en"));
    EXPECT_EQ(r.clip("Lines/a")->file, w.dir + "/assets/Lines/a.wav") << "a switch back takes effect at once";
}

// A backend that fetches a language's content first (the page) holds the switch: the language
// in force stays until the content is there, then the held one takes over with its voices.
TEST(Language, AGateHoldsTheSwitchUntilTheContentArrives) {
    CoreWorld w("language_gate");
    bool here = false;
    std::vector<std::string> told;
    w.engine.setLanguageGate([&](const std::string& code) {
        told.push_back(code);
        return here;
    });
    ASSERT_TRUE(w.engine.setLanguage("ca", {"Lines/"}));
    EXPECT_EQ(w.engine.language().code(), "en");
    EXPECT_EQ(w.engine.heldLanguage(), "ca");
    EXPECT_TRUE(w.engine.languageArrived()) << "still held: the gate says no";
    writeFile(w.dir + "/assets/ca/texts.tsv", kTable);
    writeFile(w.dir + "/assets/Lines/a.wav", silentWav());
    writeFile(w.dir + "/assets/ca/Lines/a.wav", silentWav());
    here = true;
    EXPECT_FALSE(w.engine.languageArrived());
    EXPECT_EQ(w.engine.language().text("Settings"), "Configuració");
    EXPECT_EQ(w.engine.resources().clip("Lines/a")->file, w.dir + "/assets/ca/Lines/a.wav") << "the held prefixes";
    EXPECT_TRUE(w.engine.heldLanguage().empty());
    EXPECT_FALSE(w.engine.languageArrived()) << "nothing held any more";
    // English never waits, and drops a held switch.
    here = false;
    w.engine.setLanguage("en");
    w.engine.setLanguage("ca", {"Lines/"});
    ASSERT_TRUE(w.engine.setLanguage("en"));
    EXPECT_TRUE(w.engine.heldLanguage().empty());
    EXPECT_EQ(w.engine.language().code(), "en");
    EXPECT_EQ(told, (std::vector<std::string>{"ca", "ca", "ca", "en", "ca", "en"}));
}

}  // namespace zb::test
