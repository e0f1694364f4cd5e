#include "framework/shared_feedback.h"

#include "framework/player_farewell.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/camera.h"

namespace {

// One rotation table: state before -> (resource played, state after).
struct Turn {
    const char* before;
    const char* line;
    const char* after;
};

const Turn kPraise[] = {
    {"congrats1", "Lines/Congrats/congrats2", "congrats2"},
    {"congrats2", "Lines/Congrats/congrats3", "congrats3"},
    {"congrats3", "Lines/Congrats/congrats4", "congrats4"},
    {"congrats4", "Lines/Congrats/congrats1", "congrats1"},
};
const Turn kTryAgain[] = {
    {"mistake1", "Lines/TryAgain/mistake2", "mistake2"},
    {"mistake2", "Lines/TryAgain/mistake3", "mistake3"},
    {"mistake3", "Lines/TryAgain/mistake1", "mistake1"},
};
const Turn kWinLine[] = {
    {"gameWin1", "Lines/GameWin/welldone3-03_REDO", "gameWin2"},
    {"gameWin2", "Lines/GameWin/welldone3-01", "gameWin3"},
    {"gameWin3", "Lines/GameWin/welldone3-02", "gameWin1"},
};

template <size_t N>
const Turn* turnFor(const Turn (&table)[N], const std::string& state) {
    for (const Turn& t : table)
        if (state == t.before) return &t;
    return nullptr;
}

const char* kGreeting = "Lines/UserMessages/Halloween_monsters need your help";
constexpr float kWrongAnswerDelay = 0.5f;  // after a try-again line
constexpr float kCompletionDelay = 2.8f;   // win dance -> fireworks
constexpr float kNextSceneDelay = 3.75f;   // fireworks -> next mini-game and music

// The component of `o` that answers to the operation `op`, or null.
zb::Component* answering(zb::Object& o, const std::string& op) {
    for (auto& c : o.components())
        if (c && c->type() && c->type()->op(op)) return c.get();
    return nullptr;
}

}  // namespace

SharedFeedback* SharedFeedback::instance_ = nullptr;

void SharedFeedback::bind(zb::Binder<SharedFeedback>& b) {
    b.field("userMessageAudio", &SharedFeedback::userMessageAudio)
        .field("lastScoreMessage", &SharedFeedback::lastScoreMessage)
        .field("lastMistakeMessage", &SharedFeedback::lastMistakeMessage)
        .field("lastGameWinMessage", &SharedFeedback::lastGameWinMessage)
        .field("wrongAnswerCount", &SharedFeedback::wrongAnswerCount)
        .field("music", &SharedFeedback::music)
        .field("gameWinAudio", &SharedFeedback::gameWinAudio)
        .field("magicAudioSource", &SharedFeedback::magicAudioSource);
    b.op("UserScoredAPoint", &SharedFeedback::UserScoredAPoint)
        .op("UserMadeAMistake", &SharedFeedback::UserMadeAMistake)
        .op("WrongAnswer", &SharedFeedback::WrongAnswer)
        .op("AddFireworks", &SharedFeedback::AddFireworks)
        .op("MagicSoundFx", &SharedFeedback::MagicSoundFx)
        .op("WinDance", &SharedFeedback::WinDance)
        .op("WinDanceWren", &SharedFeedback::WinDanceWren)
        .op("UserCompletedAMiniGame", &SharedFeedback::UserCompletedAMiniGame)
        .op("MusicStart", &SharedFeedback::MusicStart)
        .op("RequestReviewAudio", &SharedFeedback::RequestReviewAudio)
        .op("ReviewLaterAudio", &SharedFeedback::ReviewLaterAudio);
}

SharedFeedback::SharedFeedback() = default;

SharedFeedback::~SharedFeedback() {
    if (instance_ == this) instance_ = nullptr;
}

SharedFeedback* SharedFeedback::instance() { return instance_; }

// ---- lifecycle ---------------------------------------------------------------------------

void SharedFeedback::created() {
    if (instance_ && instance_ != this) {
        duplicate_ = true;  // its app object removes itself
        return;
    }
    instance_ = this;
}

void SharedFeedback::destroyed() {
    if (instance_ == this) instance_ = nullptr;
}

void SharedFeedback::started() {
    if (duplicate_) return;
    if (engine().sceneName() == "MainMenu")
        if (auto* voice = userMessageAudio.get()) {
            voice->playOver(kGreeting);
            greeting_ = true;
        }
    zb::Object* own = engine().createObject("MagicAudio", object());
    magicAudioSource = own->add<zb::AudioSource>();
}

void SharedFeedback::step(float) {
    if (duplicate_) return;
    // Praise or try-again still waiting once the game is won is no longer current.
    if (handOverPending_)
        if (auto* voice = userMessageAudio.get(); voice && voice->isWaiting()) voice->dropWaiting("the game is won");
}

void SharedFeedback::sceneLoaded(const std::string& scene) {
    if (duplicate_) return;
    winAsked = false;
    asked.clear();
    // A win whose scene the child has left (back key, menu) no longer hands over to a next
    // mini-game, and a win asked for there and not yet begun does not begin here.
    if (handOverPending_ || isCalling("WinDance") || isCalling("WinDanceWren")) dropHandOver();
    // Lines asked for in the scene just left belong to it: praise, try-again and the reminder
    // are not said in the next one. A wrong answer whose count was still to come still counts.
    cancelCalls("UserScoredAPoint");
    cancelCalls("UserMadeAMistake");
    if (isCalling("WrongAnswer")) {
        cancelCalls("WrongAnswer");
        ++wrongAnswerCount;
    }
    dropWaitingLines("the scene changed");
    // The greeting belongs to the main menu: the next scene speaks for itself.
    if (greeting_ && scene != "MainMenu")
        if (auto* voice = userMessageAudio.get()) voice->stopAll();
    greeting_ = false;
}

void SharedFeedback::dropHandOver() {
    engine().log().info("win hand-over dropped: the scene was left");
    cancelCalls("WinDance");
    cancelCalls("WinDanceWren");
    cancelCalls("UserCompletedAMiniGame");
    cancelCalls("MusicStart");
    MusicStart();
}

// ---- lines -------------------------------------------------------------------------------

// A right answer is always praised, at once: the praise replaces this voice's try-again or
// earlier praise, sounding or waiting, and waits behind another's line for a second at most.
void SharedFeedback::UserScoredAPoint() {
    auto* voice = userMessageAudio.get();
    const Turn* t = turnFor(kPraise, lastScoreMessage);
    if (!t) return;
    if (voice) voice->say(t->line, zb::LineKind::Praise);
    lastScoreMessage = t->after;
}

// A wrong answer while this voice speaks is neither voiced nor counted (the mixer refuses it).
void SharedFeedback::UserMadeAMistake() {
    auto* voice = userMessageAudio.get();
    if (const Turn* t = turnFor(kTryAgain, lastMistakeMessage)) {
        if (voice && !voice->say(t->line, zb::LineKind::TryAgain) && voice->isPlaying()) return;
        lastMistakeMessage = t->after;
    }
    callLater("WrongAnswer", kWrongAnswerDelay);
}

void SharedFeedback::WrongAnswer() {
    ++wrongAnswerCount;
    if (wrongAnswerCount % 3 != 0) return;
    zb::Object* speaker = engine().findTagged("speaker");
    if (!speaker) return;
    // The scene's own reminder: the speaker's instruction again.
    zb::Component* reminder = answering(*speaker, "Play_UserMessage");
    if (reminder) reminder->type()->op("Play_UserMessage")->run(*reminder, {});
    else engine().log().warn("the object tagged \"speaker\" has no Speaker_UserMessage");
}

void SharedFeedback::AddFireworks() {
    zb::Vec3 world;
    if (!zb::touchPoint(engine(), false, world)) return;  // touches only, never the mouse
    engine().instantiate("Prefabs/Fireworks", world);
}

void SharedFeedback::MagicSoundFx() {
    if (auto* s = magicAudioSource.get()) s->playOver("SoundFx/magic-chime-01");
}

void SharedFeedback::RequestReviewAudio() {
    if (auto* voice = userMessageAudio.get()) voice->play("Lines/generic/TheKingAndQueenRequestAReview");
}

void SharedFeedback::ReviewLaterAudio() {
    if (auto* voice = userMessageAudio.get()) voice->play("Lines/generic/reviewNextTime");
}

// ---- the win -----------------------------------------------------------------------------

void SharedFeedback::WinDance() { celebrate(); }
void SharedFeedback::WinDanceWren() { celebrate(); }

void SharedFeedback::dropWaitingLines(const std::string& why) {
    if (auto* voice = userMessageAudio.get()) voice->dropWaiting(why);
    if (auto* win = gameWinAudio.get()) win->dropWaiting(why);
}

void SharedFeedback::stopInstructions() {
    // Once the game is won the scene's instructions are over: the one that sounds stops and its
    // voices start no new line of their own; spoken words and numbers (one-shots) are heard out,
    // the win line after them.
    zb::Object* own = object();
    engine().forEachObject([own](zb::Object& o) {
        for (zb::Object* up = &o; up; up = up->parent())
            if (up == own) return;
        for (auto* s : o.getAll<zb::AudioSource>()) {
            if (s->group != "voice") continue;
            if (s->isPlaying() && s->clipPath.rfind("Lines/UserMessages/", 0) == 0) s->stop();
            s->holdOwnLines(true);
        }
    });
}

// The scene's characters give way to the dancing mascots.
void SharedFeedback::removePlayers() { PlayerFarewell::sendOff(engine()); }

void SharedFeedback::celebrate() {
    auto& e = engine();
    dropWaitingLines("the game is won");
    stopInstructions();
    if (auto* m = music.get()) m->stop();
    removePlayers();
    zb::Object* root = e.findByName("UI Root");
    e.instantiateUnder("Prefabs/Bodo_dance", root);
    e.instantiateUnder("Prefabs/Wren_dance", root);
    if (const Turn* t = turnFor(kWinLine, lastGameWinMessage)) {
        if (auto* s = gameWinAudio.get()) s->sayOver(t->line, zb::LineKind::Win);
        lastGameWinMessage = t->after;
    }
    handOverPending_ = true;
    callLater("UserCompletedAMiniGame", kCompletionDelay);
}

GameFlow* SharedFeedback::flow() const {
    for (auto& c : object()->components())
        if (auto* f = dynamic_cast<GameFlow*>(c.get())) return f;
    return nullptr;
}

void SharedFeedback::UserCompletedAMiniGame() {
    auto& e = engine();
    // An effect, on the effects source: it never waits behind a voice line.
    if (auto* fx = magicAudioSource.get()) fx->playOver("SoundFx/fireworks");
    e.instantiate("misc/myParticles");
    GameFlow* next = flow();
    if (!next) {
        e.log().error("no navigation beside the feedback: the scene stays");
        return;
    }
    if (next->nextGameAfter(kNextSceneDelay)) callLater("MusicStart", kNextSceneDelay);
}

void SharedFeedback::MusicStart() {
    handOverPending_ = false;
    if (auto* m = music.get(); m && !m->isPlaying()) m->play();
}

bool SharedFeedback::firstTellThisFrame(int kind) {
    const unsigned long long frame = engine().frameCount();
    if (frame != toldFrame_) {
        toldFrame_ = frame;
        toldKinds_ = 0;
    }
    const unsigned bit = 1u << kind;
    if (toldKinds_ & bit) return false;
    toldKinds_ |= bit;
    return true;
}
