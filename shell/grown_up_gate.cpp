/*
 * Puts a sum in words between a caller and the action it wants guarded. ask() places the gate's
 * template under "UI Root" and leaves the action with the new component; started() then draws the
 * sum and shuffles the keys, and KeyPressed() checks the answer digit by digit until the tick runs
 * the action. done_ marks a gate that was answered or closed, so later presses and closes change
 * nothing.
 */
#include "shell/grown_up_gate.h"

#include <utility>
#include <vector>

#include "platform/core/engine.h"

namespace {
const char* const kOnes[] = {"zero",     "one",     "two",     "three",     "four",     "five",    "six",
                             "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
                             "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// The first two entries only hold places so that the tens digit can be the index; numbers below 20
// are answered from kOnes.
const char* const kTens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};

// Key cells: four columns, three rows, around the keypad's centre.
constexpr int kColumns = 4, kRows = 3;
constexpr float kCellW = 150, kCellH = 130;
}  // namespace

void GrownUpGate::bind(zb::Binder<GrownUpGate>& b) {
    b.field("caption", &GrownUpGate::caption)
        .field("question", &GrownUpGate::question)
        .field("entry", &GrownUpGate::entry)
        .field("keys", &GrownUpGate::keys);
    b.op("KeyPressed", &GrownUpGate::KeyPressed).op("Close", &GrownUpGate::Close);
}

bool GrownUpGate::enabled(zb::Engine& e) { return e.preferences().getInt(kPreference, 1) != 0; }

std::string GrownUpGate::numberWords(int n) {
    if (n < 0 || n > 99) return std::to_string(n);
    if (n < 20) return kOnes[n];
    std::string words = kTens[n / 10];
    // For 24 the tens give "twenty" and the remainder 4 adds "-four"; 30 has no remainder and
    // stays "thirty".
    if (n % 10) words += std::string("-") + kOnes[n % 10];
    return words;
}

void GrownUpGate::ask(zb::Engine& e, std::function<void()> passed, const std::string& guards) {
    if (!enabled(e) || e.sceneName() == "settings_temp") {
        passed();
        return;
    }
    zb::Object* root = e.findByName("UI Root");
    if (!root) {
        e.log().error("grown-up gate: no \"UI Root\" in scene '" + e.sceneName() + "': nothing opened");
        return;
    }
    // Children that are no longer alive are passed over, so a gate already destroyed does not
    // block a new one.
    for (auto& child : root->children())
        if (child->alive() && child->get<GrownUpGate>()) return;  // one at a time
    zb::Object* gate = e.instantiateUnder(kTemplate, root);
    auto* g = gate ? gate->get<GrownUpGate>() : nullptr;
    if (!g) {
        e.log().error("grown-up gate: template '" + std::string(kTemplate) + "' is missing: nothing opened");
        if (gate) gate->destroy();
        return;
    }
    g->passed_ = std::move(passed);
    g->guards_ = guards;  // shown when the gate starts
}

bool GrownUpGate::closeShown(zb::Engine& e) {
    zb::Object* root = e.findByName("UI Root");
    if (!root) return false;
    for (auto& child : root->children())
        if (auto* g = child->alive() ? child->get<GrownUpGate>() : nullptr; g && !g->done_) {
            g->Close();
            return true;
        }
    return false;
}

void GrownUpGate::started() {
    auto& r = engine().random();
    // The upper bound is exclusive, hence the + 1. Two numbers from 11 to 39 give a sum from 22 to
    // 78, so the answer has two digits, as the "_ _" placeholder shows.
    int a = r.range(kLowest, kHighest + 1), b = r.range(kLowest, kHighest + 1);
    answer_ = a + b;
    if (auto* c = caption.get()) c->setText(guards_);
    if (auto* q = question.get()) q->setText("What is " + numberWords(a) + " plus " + numberWords(b) + "?");
    if (auto* l = entry.get()) l->setText("_ _");
    shuffleKeys();
}

void GrownUpGate::shuffleKeys() {
    zb::Object* parent = keys.get();
    if (!parent) return;
    std::vector<int> cells;
    for (int i = 0; i < kColumns * kRows; ++i) cells.push_back(i);
    // Walks down from the last cell and swaps each with one at or before it, itself included, so
    // with an even draw every order is equally likely.
    for (int i = static_cast<int>(cells.size()) - 1; i > 0; --i)
        std::swap(cells[static_cast<size_t>(i)], cells[static_cast<size_t>(engine().random().range(0, i + 1))]);
    size_t next = 0;
    // Twelve cells serve the ten digits and the tick, so one cell stays empty and its place
    // changes too. Children beyond the twelfth would keep the position they have.
    for (auto& key : parent->children()) {
        if (next >= cells.size()) break;
        int c = cells[next++];
        // Cells count along the rows from the top left: cell 0 lands at (-225, 130) and cell 11,
        // column 3 of row 2, at (225, -130).
        key->setLocalPosition(
            {(c % kColumns - (kColumns - 1) / 2.f) * kCellW, ((kRows - 1) / 2.f - c / kColumns) * kCellH, 0});
    }
}

void GrownUpGate::KeyPressed(const std::string& key) {
    if (done_) return;
    const std::string want = std::to_string(answer_);
    if (key == "ok") {
        if (typed_ != want) {
            Close();
            return;
        }
        done_ = true;
        // The action is moved out before the object is destroyed and runs last, so it no longer
        // depends on this component and may change the scene.
        auto passed = std::move(passed_);
        object()->destroy();
        if (passed) passed();
        return;
    }
    // Each digit must be the next one of the answer: a wrong one ends this try.
    if (typed_.size() >= want.size() || key.size() != 1 || key[0] != want[typed_.size()]) {
        Close();
        return;
    }
    // With the answer 37, "3" shows as "3 _" and "7" then as "37"; the action still waits for the
    // tick.
    typed_ += key;
    if (auto* l = entry.get()) l->setText(typed_ + (typed_.size() < want.size() ? " _" : ""));
}

void GrownUpGate::Close() {
    if (done_) return;
    done_ = true;
    passed_ = nullptr;
    object()->destroy();
}
