/*
 * Counts the pieces fed and answers them with a spoken line. A drop that FairgroundDrag accepts
 * reaches succeed, which reports to the manager and then destroys the item.
 */
#include "minigames/fairground/cotton_candy_manager.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"

void CottonCandy_Manager::bind(zb::Binder<CottonCandy_Manager>& b) {
    b.inherit<FairgroundGame>();
    b.field("score", &CottonCandy_Manager::score);
    b.field("narration", &CottonCandy_Manager::narration);
    b.op("CorrectMatch", &CottonCandy_Manager::CorrectMatch);
    b.op("YummyAudio", &CottonCandy_Manager::YummyAudio);
}

void CottonCandy_Manager::CorrectMatch() {
    ++score;
    feedback().right();
    // On the eighth match the line starts at 0.8 s and the win comes at 1.8 s, which gives the
    // line a second before the ending.
    callLater("YummyAudio", kYummyDelay);
    // No praise in this game: the yummy line is the praise.
    if (afterScore(score, kTarget) == Next::Win) feedback().win(kWinDelay);
}

void CottonCandy_Manager::YummyAudio() {
    static const char* const kLines[] = {"Lines/Misc/delicous", "Lines/Misc/yummy", "Lines/Misc/yummyTummy"};
    // The upper bound is exclusive: r is 1 to 3, so r - 1 stays inside kLines.
    int r = engine().random().range(1, 4);
    playOver(narration, kLines[r - 1]);
}

void CottonCandy_Drag::succeed(Surface_Generic&) {
    if (auto* m = MiniGame::manager<CottonCandy_Manager>(engine())) m->CorrectMatch();
    object()->destroy();
}
