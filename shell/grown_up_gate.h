// The grown-up gate: before anything that leaves the app (store pages, mails) and before the
// settings, a sum written in words ("What is twenty-four plus thirteen?") answered on a keypad
// whose keys sit in shuffled places, then the tick. A reading adult passes in seconds; a child
// tapping at random does not: a wrong key or an early tick closes the gate, and it takes three
// right keys in a row (about 1 in 1,700 for random taps on the keys). Closing it returns to
// where the child was with nothing left and nothing stored. The preference "grownUpGate" (int,
// 1 on, 0 off, absent = on) switches it off. The gate says what it guards (leaving the game,
// opening the settings, ...). The settings are opened through it, so a way out from there asks no
// second sum; the back key closes a gate that shows, as the cross does.
#pragma once
#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "platform/ui/label.h"

namespace zb {
class Engine;
}

class GrownUpGate : public zb::Component {
public:
    static void bind(zb::Binder<GrownUpGate>& b);

    static constexpr const char* kPreference = "grownUpGate";
    static constexpr const char* kTemplate = "Prefabs/GrownUpGate";
    static constexpr int kLowest = 11, kHighest = 39;  // each number of the sum
    // What the gate guards, shown under its title.
    static constexpr const char* kLeaving = "Before leaving the game";
    static constexpr const char* kOpeningSettings = "To open the settings";

    // Fields (template).
    zb::Weak<zb::Label> caption;   // what the gate guards
    zb::Weak<zb::Label> question;  // the sum in words
    zb::Weak<zb::Label> entry;     // the digits typed so far
    zb::Weak<zb::Object> keys;     // parent of the keys "Key0".."Key9" and "KeyOk"

    // Runs `passed` at once when the gate is switched off; otherwise shows the gate and runs it
    // once the right answer is given. While a gate is open, another ask is ignored. In the
    // settings scene (reached through the gate) it runs `passed` at once.
    static void ask(zb::Engine& e, std::function<void()> passed, const std::string& guards = kLeaving);
    // Closes the gate that shows, as its cross does; false when none shows.
    static bool closeShown(zb::Engine& e);
    static bool enabled(zb::Engine& e);
    // The words of a number from 0 to 99 ("twenty-four").
    static std::string numberWords(int n);

    void started() override;
    // A key: "0".."9" or "ok".
    void KeyPressed(const std::string& key);
    void Close();

    int answer() const { return answer_; }

private:
    void shuffleKeys();
    std::function<void()> passed_;
    std::string guards_ = kLeaving;
    int answer_ = 0;
    std::string typed_;
    bool done_ = false;
};
