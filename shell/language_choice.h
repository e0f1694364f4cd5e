// The language the game speaks and shows: preference "language", "en" or "ca". Nothing stored
// (or another value) is the system's language where the game has it, else English. Voice lines
// (resource paths under "Lines/") come from the language's folder of the built content.
#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/ui/toggle.h"

namespace zb {
class Engine;
class Preferences;
}  // namespace zb

namespace language_choice {

constexpr const char* kPreference = "language";
constexpr const char* kEnglish = "en";
constexpr const char* kCatalan = "ca";

// The language chosen: the stored one, else the system's, else English.
std::string chosen(const zb::Preferences& prefs);
// Puts the chosen language in force at once (shown texts now, voice lines from their next play).
void apply(zb::Engine& e);

}  // namespace language_choice

// The language row of the settings: two toggles of one group, English and Català. The language
// in force is shown when the scene starts; switching one on stores it and puts it in force.
class LanguageChoice : public zb::Component {
public:
    static void bind(zb::Binder<LanguageChoice>& b);

    zb::Weak<zb::Toggle> english;
    zb::Weak<zb::Toggle> catalan;

    void started() override;
    void onEnglish();
    void onCatalan();

private:
    void choose(const char* code, zb::Toggle* t);
    bool showing_ = false;
};
