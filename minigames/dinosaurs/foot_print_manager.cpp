/*
 * Lets the child colour footprints with the paint in hand. A pot button goes through pickColour,
 * which sets activeColour; a tapped FootPrint_Tapped compares its id with that colour and, on a
 * match, fills itself, then calls HitSound and ScoredAPoint on the manager. Once feedback().won()
 * is true, footprint taps and points are ignored.
 */
#include "minigames/dinosaurs/foot_print_manager.h"

#include "platform/ui/button.h"

namespace {

bool isPaint(const std::string& c) { return c == "green" || c == "red" || c == "yellow" || c == "blue"; }

}  // namespace

FootPrint_Manager::FootPrint_Manager() : DinoScoringGame(kRules) {}

void FootPrint_Manager::bind(zb::Binder<FootPrint_Manager>& b) {
    b.inherit<DinoScoringGame>();
    b.field("narration", &FootPrint_Manager::narration);
    b.field("winningNumber", &FootPrint_Manager::winningNumber);
    b.field("soundfx", &FootPrint_Manager::soundfx);
    b.field("activeColour", &FootPrint_Manager::activeColour);
    b.field("displayColour", &FootPrint_Manager::displayColour);
    b.op("RedBrush", &FootPrint_Manager::RedBrush);
    b.op("BlueBrush", &FootPrint_Manager::BlueBrush);
    b.op("GreenBrush", &FootPrint_Manager::GreenBrush);
    b.op("YellowBrush", &FootPrint_Manager::YellowBrush);
    b.op("HitSound", &FootPrint_Manager::HitSound);
    b.op("ScoredAPoint", &FootPrint_Manager::ScoredAPoint);
}

void FootPrint_Manager::RedBrush() { pickColour("red"); }
void FootPrint_Manager::BlueBrush() { pickColour("blue"); }
void FootPrint_Manager::GreenBrush() { pickColour("green"); }
void FootPrint_Manager::YellowBrush() { pickColour("yellow"); }

void FootPrint_Manager::pickColour(const std::string& colour) {
    activeColour = colour;
    feedback().asking(colour);
    if (auto* d = displayColour.get()) d->setTexture("Games/FootPrints/display_" + colour);
    if (auto* fx = soundfx.get()) fx->play();
}

void FootPrint_Manager::HitSound() { playOver(narration, "Lines/Colors/" + activeColour); }

void FootPrint_Manager::ScoredAPoint() {
    if (feedback().won()) return;
    ++score;
    feedback().chime();
    feedback().fireworks();
    // The win depends on the field winningNumber, which starts at kRules.target (4) but is bound
    // under its own name; praiseOrWin would compare with the target instead.
    if (score != winningNumber) {
        feedback().point(rules().praiseDelay);
        return;
    }
    feedback().win(rules().winDelay);
}

void FootPrint_Tapped::bind(zb::Binder<FootPrint_Tapped>& b) {
    b.field("id", &FootPrint_Tapped::id);
    b.op("BlockTappedButton", &FootPrint_Tapped::BlockTappedButton);
}

void FootPrint_Tapped::started() {
    thisTexture = object()->get<zb::Picture>();
    managerRef = MiniGame::manager<FootPrint_Manager>(engine());
}

void FootPrint_Tapped::BlockTappedButton() {
    FootPrint_Manager* m = managerRef.get();
    if (!m || m->feedback().won()) return;
    if (id != m->activeColour || !isPaint(id)) {
        // Points the hint at footprints of the colour in hand whose button is still enabled, so
        // one already filled is left out. With red in hand, a tap on a blue one looks for the
        // unfilled red ones.
        m->hint().answerWhere<FootPrint_Tapped>([m](FootPrint_Tapped& t) {
            auto* b = t.object()->get<zb::Button>();
            return t.id == m->activeColour && b && b->enabled();
        });
        m->feedback().wrong();
        return;
    }
    if (auto* t = thisTexture.get()) t->setTexture("Games/FootPrints/foot_" + id);
    m->HitSound();
    m->ScoredAPoint();
    // Switched off once the point is counted, so this footprint's button cannot earn a second one.
    if (auto* button = object()->get<zb::Button>()) button->setEnabled(false);
}
