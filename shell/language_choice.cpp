/*
 * Works out the language from the stored preference, puts it in force and keeps the two toggles in
 * step with it. A toggle switched on writes its code to the preference and then calls apply(),
 * which reads it back through chosen(), so the write has to come first.
 */
#include "shell/language_choice.h"

#include "platform/core/engine.h"
#include "platform/core/language.h"

std::string language_choice::chosen(const zb::Preferences& prefs) {
    std::string stored = prefs.getString(kPreference);
    if (stored == kEnglish || stored == kCatalan) return stored;
    return zb::systemLanguage({kEnglish, kCatalan});
}

void language_choice::apply(zb::Engine& e) {
    std::string code = chosen(e.preferences());
    // Shown texts and voice lines are compared separately: a difference in either one is enough to
    // set the language again.
    if (code == e.language().code() && e.resources().spokenLanguage() == (code == kEnglish ? "" : code)) return;
    e.setLanguage(code, {"Lines/"});
}

void LanguageChoice::bind(zb::Binder<LanguageChoice>& b) {
    b.field("english", &LanguageChoice::english).field("catalan", &LanguageChoice::catalan);
    b.op("onEnglish", &LanguageChoice::onEnglish).op("onCatalan", &LanguageChoice::onCatalan);
}

void LanguageChoice::started() {
    // A language on its way (the page fetching its part) is the one chosen.
    const std::string& held = engine().heldLanguage();
    bool ca = (held.empty() ? engine().language().code() : held) == language_choice::kCatalan;
    zb::Toggle* shown = ca ? catalan.get() : english.get();
    if (!shown) {
        engine().log().error("settings: the language toggles are missing");
        return;
    }
    // choose() returns at once while showing_ is set. Otherwise a toggle reporting this change
    // would store the system's language as if someone had picked it.
    showing_ = true;
    shown->setValue(true);
    showing_ = false;
}

void LanguageChoice::choose(const char* code, zb::Toggle* t) {
    // In a group the toggle being switched off may report as well; only the one that is now on
    // counts.
    if (showing_ || !t || !t->value()) return;
    engine().preferences().setString(language_choice::kPreference, code);
    language_choice::apply(engine());
}

void LanguageChoice::onEnglish() { choose(language_choice::kEnglish, english.get()); }
void LanguageChoice::onCatalan() { choose(language_choice::kCatalan, catalan.get()); }
