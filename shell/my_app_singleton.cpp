#include "shell/my_app_singleton.h"

#include <utility>

#include "platform/core/engine.h"
#include "platform/native/system.h"
#include "platform/ui/camera.h"
#include "shell/back_key.h"
#include "shell/build_settings.h"
#include "shell/difficulty.h"
#include "shell/pack_cycle.h"
#include "shell/player_farewell.h"
#include "shell/level_loader.h"
#include "shell/scene_components.h"
#include "shell/sound_settings.h"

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
constexpr float kWrongAnswerDelay = 0.5f;   // after a try-again line
constexpr float kCompletionDelay = 2.8f;    // win dance -> fireworks
constexpr float kNextSceneDelay = 3.75f;    // fireworks -> next mini-game and music

}  // namespace

MyAppSingleton* MyAppSingleton::instance = nullptr;

void MyAppSingleton::bind(zb::Binder<MyAppSingleton>& b) {
    b.field("userMessageAudio", &MyAppSingleton::userMessageAudio)
        .field("reviewCounter", &MyAppSingleton::reviewCounter)
        .field("gamesList", &MyAppSingleton::gamesList)
        .field("gamesList_reference", &MyAppSingleton::gamesList_reference)
        .field("gamesList_easy_reference", &MyAppSingleton::gamesList_easy_reference)
        .field("lastScoreMessage", &MyAppSingleton::lastScoreMessage)
        .field("lastMistakeMessage", &MyAppSingleton::lastMistakeMessage)
        .field("lastGameWinMessage", &MyAppSingleton::lastGameWinMessage)
        .field("wrongAnswerCount", &MyAppSingleton::wrongAnswerCount)
        .field("music", &MyAppSingleton::music)
        .field("gameWinAudio", &MyAppSingleton::gameWinAudio)
        .field("magicAudioSource", &MyAppSingleton::magicAudioSource)
        .field("androidPlatform", &MyAppSingleton::androidPlatform)
        .field("_gPlayID", &MyAppSingleton::_gPlayID)
        .field("levelLoaderRef", &MyAppSingleton::levelLoaderRef);
    b.op("ResetGameList", &MyAppSingleton::ResetGameList)
        .op("UserScoredAPoint", &MyAppSingleton::UserScoredAPoint)
        .op("UserMadeAMistake", &MyAppSingleton::UserMadeAMistake)
        .op("WrongAnswer", &MyAppSingleton::WrongAnswer)
        .op("AddFireworks", &MyAppSingleton::AddFireworks)
        .op("MagicSoundFx", &MyAppSingleton::MagicSoundFx)
        .op("WinDance", &MyAppSingleton::WinDance)
        .op("WinDanceWren", &MyAppSingleton::WinDanceWren)
        .op("UserCompletedAMiniGame", &MyAppSingleton::UserCompletedAMiniGame)
        .op("MusicStart", &MyAppSingleton::MusicStart)
        .op("RequestReviewAudio", &MyAppSingleton::RequestReviewAudio)
        .op("ReviewLaterAudio", &MyAppSingleton::ReviewLaterAudio);
}

MyAppSingleton::MyAppSingleton() = default;

MyAppSingleton::~MyAppSingleton() {
    if (instance == this) instance = nullptr;
}

MyAppSingleton* MyAppSingleton::Instance() { return instance; }

const std::string& MyAppSingleton::amazonID() { return BuildSettings::current().amazonId; }

const std::vector<std::string>& MyAppSingleton::rotationScenes() {
    static const std::vector<std::string> names = {
        "AlphabetBalloons", "AlphabetBooks", "AnimalBoxes", "AnimalOutlines", "ColourBoard", "CrayonBox",
        "FireEngineBuild",  "JuiceBox",      "Lamps",       "NumberBooks",    "PhoneGame",   "ShapeCards",
        "ToyBoxes",         "ToyChests",     "ToyWords",    "ToyWords_2"};
    return names;
}

// ---- lifecycle ---------------------------------------------------------------------------

void MyAppSingleton::created() {
    zb::setScreenNeverSleeps(engine(), true);
    if (instance && instance != this) {
        // A later copy: switched off at once, so neither it nor its sources start, and removed
        // at the end of the frame (not in the middle of the scene build that created it).
        duplicate_ = true;
        object()->setActive(false);
        engine().destroy(object(), 1e-4f);
        return;
    }
    instance = this;
    SoundSettings::applyStored(engine());
    // A scene may name the flavour and identifier; otherwise they are the build's.
    if (androidPlatform.empty()) androidPlatform = BuildSettings::current().storeFlavour;
    if (_gPlayID.empty()) _gPlayID = BuildSettings::current().gplayId;
    engine().keepAcrossScenes(object());
}

void MyAppSingleton::destroyed() {
    if (instance == this) instance = nullptr;
}

void MyAppSingleton::started() {
    if (duplicate_) return;
    if (engine().sceneName() == "MainMenu")
        if (auto* voice = userMessageAudio.get()) {
        voice->playOver(kGreeting);
        greeting_ = true;
    }
    zb::Object* own = engine().createObject("MagicAudio", object());
    magicAudioSource = own->add<zb::AudioSource>();
    reviewCounter = 0;
    PackCycle::clear();
    gamesList_reference = rotationScenes();
    gamesList_easy_reference = rotationScenes();
    ResetGameList();
}

void MyAppSingleton::step(float) {
    if (duplicate_) return;
    // Praise or try-again still waiting once the game is won is no longer current.
    if (handOverPending_)
        if (auto* voice = userMessageAudio.get(); voice && voice->isWaiting()) voice->dropWaiting("the game is won");
    // The back key acts once per press, on the frame it goes down: a key still held when the
    // main menu arrives does not quit.
    if (engine().input().backPressed()) backKeyPressed(engine());
}

void MyAppSingleton::sceneLoaded(const std::string& scene) {
    if (duplicate_) return;
    // A win whose scene the child has left (back key, menu) no longer hands over to a next
    // mini-game, and a win asked for there and not yet begun does not begin here.
    if (handOverPending_ || isCalling("WinDance") || isCalling("WinDanceWren")) dropHandOver();
    cancelCalls("UserScoredAPoint");  // praise asked for in the scene just left
    dropWaitingLines("the scene changed");
    // The greeting belongs to the main menu: the next scene speaks for itself.
    if (greeting_ && scene != "MainMenu")
        if (auto* voice = userMessageAudio.get()) voice->stopAll();
    greeting_ = false;
    if (scene == "MainMenu" && startedDone) ResetGameList();
    if (scene == "MainMenu") PackCycle::clear();  // the play button plays the rotation
}

void MyAppSingleton::dropHandOver() {
    engine().log().info("win hand-over dropped: the scene was left");
    cancelCalls("WinDance");
    cancelCalls("WinDanceWren");
    cancelCalls("UserCompletedAMiniGame");
    cancelCalls("MusicStart");
    MusicStart();
}

// ---- rotation list -----------------------------------------------------------------------

void MyAppSingleton::ResetGameList() {
    bool easy = difficulty::easyChosen(engine().preferences());
    gamesList = easy ? gamesList_easy_reference : gamesList_reference;
}

// ---- feedback ----------------------------------------------------------------------------

bool MyAppSingleton::voiceBusy() const {
    // Feedback never piles up over its own line (sounding or waiting its turn). Another voice
    // line (an instruction, a spoken word) is waited for.
    auto* voice = userMessageAudio.get();
    return voice && voice->isPlaying();
}

void MyAppSingleton::UserScoredAPoint() {
    auto* voice = userMessageAudio.get();
    if (voiceBusy()) return;
    const Turn* t = turnFor(kPraise, lastScoreMessage);
    if (!t) return;
    if (voice) voice->play(t->line);
    lastScoreMessage = t->after;
}

void MyAppSingleton::UserMadeAMistake() {
    auto* voice = userMessageAudio.get();
    if (voiceBusy()) return;
    if (const Turn* t = turnFor(kTryAgain, lastMistakeMessage)) {
        if (voice) voice->play(t->line);
        lastMistakeMessage = t->after;
    }
    callLater("WrongAnswer", kWrongAnswerDelay);
}

void MyAppSingleton::WrongAnswer() {
    ++wrongAnswerCount;
    if (wrongAnswerCount % 3 != 0) return;
    zb::Object* speaker = engine().findTagged("speaker");
    if (!speaker) return;
    if (auto* s = speaker->get<Speaker_UserMessage>()) s->Play_UserMessage();
    else engine().log().warn("the object tagged \"speaker\" has no Speaker_UserMessage");
}

void MyAppSingleton::AddFireworks() {
    zb::Vec3 world;
    if (!zb::touchPoint(engine(), false, world)) return;  // touches only, never the mouse
    engine().instantiate("Prefabs/Fireworks", world);
}

void MyAppSingleton::MagicSoundFx() {
    if (auto* s = magicAudioSource.get()) s->playOver("SoundFx/magic-chime-01");
}

// ---- the win -----------------------------------------------------------------------------

void MyAppSingleton::WinDance() { celebrate(); }
void MyAppSingleton::WinDanceWren() { celebrate(); }

void MyAppSingleton::dropWaitingLines(const std::string& why) {
    if (auto* voice = userMessageAudio.get()) voice->dropWaiting(why);
    if (auto* win = gameWinAudio.get()) win->dropWaiting(why);
}

void MyAppSingleton::stopInstructions() {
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

void MyAppSingleton::celebrate() {
    auto& e = engine();
    dropWaitingLines("the game is won");
    stopInstructions();
    if (auto* m = music.get()) m->stop();
    PlayerFarewell::sendOff(e);
    zb::Object* root = e.findByName("UI Root");
    e.instantiateUnder("Prefabs/Bodo_dance", root);
    e.instantiateUnder("Prefabs/Wren_dance", root);
    if (const Turn* t = turnFor(kWinLine, lastGameWinMessage)) {
        if (auto* s = gameWinAudio.get()) s->playOver(t->line);
        lastGameWinMessage = t->after;
    }
    handOverPending_ = true;
    callLater("UserCompletedAMiniGame", kCompletionDelay);
}

void MyAppSingleton::UserCompletedAMiniGame() {
    auto& e = engine();
    // An effect, on the effects source: it never waits behind a voice line.
    if (auto* fx = magicAudioSource.get()) fx->playOver("SoundFx/fireworks");
    e.instantiate("misc/myParticles");
    zb::Object* holder = e.findByName("_LevelLoader");
    LevelLoader* loader = holder ? holder->get<LevelLoader>() : nullptr;
    levelLoaderRef = loader;
    if (!loader) {
        e.log().error("no LevelLoader on an object named \"_LevelLoader\": the scene stays");
        return;
    }
    loader->callLater("LoadNextGame", kNextSceneDelay);
    callLater("MusicStart", kNextSceneDelay);
}

void MyAppSingleton::MusicStart() {
    handOverPending_ = false;
    if (auto* m = music.get(); m && !m->isPlaying()) m->play();
}

void MyAppSingleton::RequestReviewAudio() {
    if (auto* voice = userMessageAudio.get()) voice->play("Lines/generic/TheKingAndQueenRequestAReview");
}

void MyAppSingleton::ReviewLaterAudio() {
    if (auto* voice = userMessageAudio.get()) voice->play("Lines/generic/reviewNextTime");
}
