#include "framework/minigame.h"

#include "framework/difficulty_level.h"

MyAppSingleton* MiniGame::app() const {
    MyAppSingleton* a = MyAppSingleton::Instance();
    if (!a && !missingAppLogged_) {
        missingAppLogged_ = true;
        engine().log().warn("'" + typeName() + "': the scene runs without an app object; no shared feedback");
    }
    return a;
}

void MiniGame::addFireworks() const {
    hintHears("AddFireworks");
    if (auto* a = app()) a->AddFireworks();
}

void MiniGame::magicSoundFx() const {
    hintHears("MagicSoundFx");
    if (auto* a = app()) a->MagicSoundFx();
}

void MiniGame::userScoredAPoint() const {
    hintHears("UserScoredAPoint");
    if (auto* a = app()) a->UserScoredAPoint();
}

void MiniGame::userMadeAMistake() const {
    hintHears("UserMadeAMistake");
    if (auto* a = app()) a->UserMadeAMistake();
}

void MiniGame::winDance() const {
    hintHears("WinDance");
    if (auto* a = app()) a->WinDance();
}

void MiniGame::winDanceWren() const {
    hintHears("WinDanceWren");
    if (auto* a = app()) a->WinDanceWren();
}

void MiniGame::userCompletedAMiniGame() const {
    hintHears("UserCompletedAMiniGame");
    if (auto* a = app()) a->UserCompletedAMiniGame();
}

void MiniGame::appLater(const std::string& op, float delay) const {
    hintHears(op);
    if (auto* a = app()) a->callLater(op, delay);
}

void MiniGame::askForWin(float delay, const std::string& op) const {
    hintHears(op);
    auto* a = app();
    if (!a) return;
    if (delay <= 0) engine().callNamed(*a, op);
    else a->callLater(op, delay);
}

void MiniGame::correctAnswer() const {
    addFireworks();
    magicSoundFx();
}

void MiniGame::playOver(const zb::Weak<zb::AudioSource>& src, const std::string& path) {
    if (auto* s = src.get()) s->playOver(path);
}

void MiniGame::playLine(const zb::Weak<zb::AudioSource>& src, const std::string& path) {
    if (auto* s = src.get()) s->play(path);
}

zb::Routine MiniGame::sayLine(zb::Weak<zb::AudioSource> src, std::string path) {
    auto* s = src.get();
    if (!s) co_return;
    s->instructions = true;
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

Hint& MiniGame::hint() const {
    Hint* h = Hint::in(engine());
    Hint& hint = h ? *h : Hint::on(*object());
    hint.answerBelongsTo(const_cast<MiniGame&>(*this));
    return hint;
}

void MiniGame::hintHears(const std::string& op) const {
    if (op == "UserMadeAMistake")
        hint().missed();
    else if (op == "AddFireworks" || op == "MagicSoundFx" || op == "UserScoredAPoint" || op == "WinDance" ||
             op == "WinDanceWren" || op == "UserCompletedAMiniGame")
        hint().solved();
}

void MiniGame::created() { playStoredDifficulty(); }

// A game with a normal and an easy level (framework/difficulty_level.h) takes the parents'
// choice before it starts: "easy" makes a scene made for the normal level play easy.
void MiniGame::playStoredDifficulty() {
    if (auto* game = dynamic_cast<TwoLevelGame*>(this)) game->takeStoredLevel(engine().preferences());
}
