#include "shell/my_app_singleton.h"

#include <utility>

#include "platform/core/engine.h"
#include "platform/native/system.h"
#include "shell/back_key.h"
#include "shell/build_settings.h"
#include "framework/difficulty.h"
#include "shell/pack_cycle.h"
#include "shell/level_loader.h"
#include "shell/sound_settings.h"

MyAppSingleton* MyAppSingleton::instance = nullptr;

void MyAppSingleton::bind(zb::Binder<MyAppSingleton>& b) {
    b.field("reviewCounter", &MyAppSingleton::reviewCounter)
        .field("gamesList", &MyAppSingleton::gamesList)
        .field("gamesList_reference", &MyAppSingleton::gamesList_reference)
        .field("gamesList_easy_reference", &MyAppSingleton::gamesList_easy_reference)
        .field("androidPlatform", &MyAppSingleton::androidPlatform)
        .field("_gPlayID", &MyAppSingleton::_gPlayID)
        .field("levelLoaderRef", &MyAppSingleton::levelLoaderRef);
    b.op("ResetGameList", &MyAppSingleton::ResetGameList);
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
    reviewCounter = 0;
    PackCycle::clear();
    gamesList_reference = rotationScenes();
    gamesList_easy_reference = rotationScenes();
    ResetGameList();
}

void MyAppSingleton::step(float) {
    if (duplicate_) return;
    // The back key acts once per press, on the frame it goes down: a key still held when the
    // main menu arrives does not quit.
    if (engine().input().backPressed()) backKeyPressed(engine());
}

void MyAppSingleton::sceneLoaded(const std::string& scene) {
    if (duplicate_) return;
    if (scene == "MainMenu" && startedDone) ResetGameList();
    if (scene == "MainMenu") PackCycle::clear();  // the play button plays the rotation
}

// ---- rotation list -----------------------------------------------------------------------

void MyAppSingleton::ResetGameList() {
    bool easy = difficulty::easyChosen(engine().preferences());
    gamesList = easy ? gamesList_easy_reference : gamesList_reference;
}

// ---- the hand-over -----------------------------------------------------------------------

bool MyAppSingleton::nextGameAfter(float delay) {
    zb::Object* holder = engine().findByName("_LevelLoader");
    LevelLoader* loader = holder ? holder->get<LevelLoader>() : nullptr;
    levelLoaderRef = loader;
    if (!loader) {
        engine().log().error("no LevelLoader on an object named \"_LevelLoader\": the scene stays");
        return false;
    }
    loader->callLater("LoadNextGame", delay);
    return true;
}
