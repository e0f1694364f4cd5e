/*
 * Draws one of five colours at start, puts its message and mark on the label, and names it through
 * the narration. The draw is kept in winningColour, which both the voice clip path and the scoring
 * test read, so it has to be set before either runs. Broken blocks report to ScoredAPoint, which
 * answers with praise or, on the third point, the win.
 */
#include "minigames/blocks/break_by_color_manager.h"

#include <array>

#include "framework/colour_mark.h"

namespace {

struct Choice {
    // Doubles as the id that ScoredAPoint compares and as the ending of the voice clip's name, so
    // its spelling has to suit both.
    const char* colour;
    const char* message;
};

// The draw 1 to 5 picks one of these, in this order.
constexpr std::array<Choice, 5> kChoices{{
    {"red", "Tap the RED Blocks until they break"},
    {"black", "Tap the BLACK Blocks until they break"},
    {"blue", "Tap the BLUE Blocks until they break"},
    {"green", "Tap the GREEN Blocks until they break"},
    {"yellow", "Tap the YELLOW Blocks until they break"},
}};

}  // namespace

void BreakByColor_Manager::bind(zb::Binder<BreakByColor_Manager>& b) {
    b.field("soundfx", &BreakByColor_Manager::soundfx);
    b.field("narration", &BreakByColor_Manager::narration);
    b.field("score", &BreakByColor_Manager::score);
    b.field("winningColour", &BreakByColor_Manager::winningColour);
    b.field("gameMessage", &BreakByColor_Manager::gameMessage);
    b.op("ScoredAPoint", &BreakByColor_Manager::ScoredAPoint);
    b.op("PlayGameMessage", &BreakByColor_Manager::PlayGameMessage);
    b.op("HitSound", &BreakByColor_Manager::HitSound);
}

void BreakByColor_Manager::started() {
    // The upper bound is exclusive, hence the + 1: five choices give range(1, 6). A draw of 3
    // becomes index 2, "blue".
    const int draw = engine().random().range(1, static_cast<int>(kChoices.size()) + 1);
    const Choice& c = kChoices[static_cast<size_t>(draw - 1)];
    winningColour = c.colour;
    feedback().asking(winningColour);
    if (auto* label = gameMessage.get()) {
        label->setText(c.message);
        ColourMark::show(*label->object(), winningColour);  // the asked colour's mark beside the words
    }
    // The reminder after mistakes names the colour too.
    if (zb::Object* speaker = engine().findTagged("speaker"))
        if (auto* s = speaker->get<zb::AudioSource>()) s->setClip("Lines/UserMessages/14_" + winningColour);
    PlayGameMessage();
}

void BreakByColor_Manager::PlayGameMessage() {
    auto* voice = narration.get();
    if (!voice) return;
    voice->setClip("Lines/UserMessages/14_" + winningColour);
    voice->play();
}

void BreakByColor_Manager::ScoredAPoint(const std::string& id) {
    if (id != winningColour) return;
    ++score;
    feedback().chime();
    // Score only rises, one at a time, so equality asks for the win once.
    if (score == kTarget) feedback().win(0);
    else feedback().point(kPraiseDelay);
}

void BreakByColor_Manager::HitSound() {
    if (auto* fx = soundfx.get()) fx->play();
}
