#include "framework/minigame.h"

#include "framework/difficulty_level.h"

void MiniGame::playOver(const zb::Weak<zb::AudioSource>& src, const std::string& path) {
    if (auto* s = src.get()) s->playOver(path);
}

void MiniGame::playLine(const zb::Weak<zb::AudioSource>& src, const std::string& path) {
    if (auto* s = src.get()) s->play(path);
}

void MiniGame::sayWord(const zb::Weak<zb::AudioSource>& src, const std::string& path) {
    if (auto* s = src.get()) s->say(path, zb::LineKind::Word);
}

zb::Routine MiniGame::sayLine(zb::Weak<zb::AudioSource> src, std::string path) {
    auto* s = src.get();
    if (!s) co_return;
    s->setClip(path);
    s->play();
    // Behind another voice line the instruction waits its turn; a win or a replay drops it.
    while ((s = src.get()) && s->isWaiting()) co_await zb::waitFrame();
    if (!s || !s->isPlaying()) co_return;
    double length = s->clip() ? s->clip()->length : 0.0;
    if (length > 0) co_await zb::waitSeconds(length);
}

bool MiniGame::tellGameController(zb::Engine& e, const std::string& op, const zb::Arg& arg) {
    zb::Object* gc = e.findTagged("GameController");
    if (!gc) {
        e.log().error("no object tagged \"GameController\" for '" + op + "'");
        return false;
    }
    return gc->deliver(op, arg);
}

// The owner is named again at each call, so an answer that reads this manager's state is no longer
// asked once the manager is gone.
Hint& MiniGame::hint() const {
    Hint* h = Hint::in(engine());
    Hint& hint = h ? *h : Hint::on(*object());
    hint.answerBelongsTo(const_cast<MiniGame&>(*this));
    return hint;
}

void MiniGame::created() { playStoredDifficulty(); }

// A game with a normal and an easy level (framework/difficulty_level.h) takes the parents'
// choice before it starts: "easy" makes a scene made for the normal level play easy.
void MiniGame::playStoredDifficulty() {
    if (auto* game = dynamic_cast<TwoLevelGame*>(this)) game->takeStoredLevel(engine().preferences());
}
