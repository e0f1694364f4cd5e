/*
 * Chooses the scene that comes next and requests it from the engine. LoadNextGame() tries its
 * sources in a fixed order: the goodbye once the day's limit is reached, then the active pack,
 * then the rotation, where the app object's gamesList and the shared levelCounter have to move
 * together. The settings, the parents' page and the contact mail go through GrownUpGate, so their
 * work sits in callbacks that run once the gate lets them pass.
 */
#include "shell/level_loader.h"

#include "platform/core/engine.h"
#include "framework/difficulty.h"
#include "shell/grown_up_gate.h"
#include "shell/my_app_singleton.h"
#include "shell/pack_cycle.h"
#include "shell/pack_picker.h"
#include "shell/play_recorder.h"
#include "shell/review.h"

int LevelLoader::levelCounter = 0;

void LevelLoader::bind(zb::Binder<LevelLoader>& b) {
    b.field("huaweiID", &LevelLoader::huaweiID).field("samsungID", &LevelLoader::samsungID);
    b.op("LoadNextGame", &LevelLoader::LoadNextGame)
        .op("MainMenu", &LevelLoader::MainMenu)
        .op("ShowPacks", &LevelLoader::ShowPacks)
        .op("LoadSettings", &LevelLoader::LoadSettings)
        .op("ShowMoreApps", &LevelLoader::ShowMoreApps)
        .op("ShowParentsPage", &LevelLoader::ShowParentsPage)
        .op("AgeEasy", &LevelLoader::AgeEasy)
        .op("AgeNormal", &LevelLoader::AgeNormal)
        .op("ReviewAppPressed", &LevelLoader::ReviewAppPressed)
        .op("ContactUs", &LevelLoader::ContactUs);
}

void LevelLoader::started() {
    // Without an app object the identifiers keep the values the scene gave them.
    if (auto* app = MyAppSingleton::Instance()) {
        huaweiID = app->HuaweiID();
        samsungID = app->SamsungID();
    }
    if (reviewDueAtStart(engine())) ReviewAppPressed();
}

void LevelLoader::LoadNextGame() {
    auto& e = engine();
    // Past the day's limit the hand-over of a win, or a play button, brings the goodbye.
    PlayRecorder* record = PlayRecorder::Instance();
    if (record && record->breakDue()) {
        e.requestScene(PlayRecorder::kGoodbye);
        return;
    }
    // A pack game started on its own (a scene picked directly) goes on within its pack.
    if (PackCycle::active().empty()) {
        std::string own = PackCycle::packOf(e, e.sceneName());
        // The game just played is taken off the new list, so it does not come up again in this
        // cycle.
        if (!own.empty() && PackCycle::start(e, own)) PackCycle::played(e.sceneName());
    }
    if (!PackCycle::active().empty()) {
        // Copied, because active() returns a reference to shared state: packFinished() gets the
        // pack's name as it was before next() ran.
        std::string pack = PackCycle::active();
        std::string next = PackCycle::next(e);
        if (next.empty() && record) record->packFinished(pack);
        e.requestScene(next.empty() ? "GameEnd" : next);
        return;
    }
    e.log().info("levelCounter " + std::to_string(levelCounter));
    auto* app = MyAppSingleton::Instance();
    if (!app) {
        e.log().error("LoadNextGame: no app object, so no rotation list");
        return;
    }
    // The counter ends the cycle, not the empty list: sixteen calls each load a game, and the
    // seventeenth refills the list and shows the end scene. Code that refills the list must also
    // set the counter to 0, or the next cycle ends early.
    if (levelCounter == kCycleLength) {
        if (record) record->packFinished(PackPicker::kRotation);
        app->ResetGameList();
        levelCounter = 0;
        e.requestScene("GameEnd");
        return;
    }
    auto& list = app->gamesList;
    if (list.empty()) {
        e.log().error("LoadNextGame: the rotation list is empty; the scene stays");
        return;
    }
    int index = e.random().range(0, static_cast<int>(list.size()));
    e.requestScene(list[index]);
    // Erased only after the request has read the name; from here on index stands for another entry
    // or the end of the list.
    list.erase(list.begin() + index);
    ++levelCounter;
}

void LevelLoader::MainMenu() {
    engine().requestScene("MainMenu");
    // The app object refills the rotation list when the main menu loads, so the count starts again
    // with it.
    levelCounter = 0;
}

void LevelLoader::ShowPacks() { engine().requestScene("Packs"); }

void LevelLoader::LoadSettings() {
    zb::Engine& e = engine();
    // The callback holds the engine and not this navigator, so it does not matter whether the
    // navigator is still there when the gate is passed.
    GrownUpGate::ask(
        e, [&e] { e.requestScene("settings_temp"); }, GrownUpGate::kOpeningSettings);
}

void LevelLoader::ShowMoreApps() { engine().requestScene("MoreApps"); }

void LevelLoader::ShowParentsPage() {
    zb::Engine& e = engine();
    GrownUpGate::ask(
        e, [&e] { e.requestScene(PlayRecorder::kParents); }, GrownUpGate::kOpeningSettings);
}

void LevelLoader::AgeEasy() {
    // Stored before the main menu is requested, since its loading refills the rotation list
    // according to this preference.
    engine().preferences().setString(difficulty::kPreference, difficulty::kEasy);
    engine().requestScene("MainMenu");
}

void LevelLoader::AgeNormal() {
    engine().preferences().setString(difficulty::kPreference, difficulty::kNormal);
    engine().requestScene("MainMenu");
}

void LevelLoader::ReviewAppPressed() { showReviewPrompt(engine()); }

void LevelLoader::ContactUs() {
    // The gate and the mail composer may both finish after this navigator has gone with its scene,
    // so each callback looks it up through the weak handle and does nothing if it is gone.
    zb::Weak<LevelLoader> self(this);
    GrownUpGate::ask(engine(), [self] {
        LevelLoader* l = self.get();
        if (!l) return;
        contactUs(l->engine(), l->huaweiID, l->samsungID, self, [self](zb::MailResult r) {
            if (LevelLoader* still = self.get()) still->OnFinishedSharing(r);
        });
    });
}

void LevelLoader::OnFinishedSharing(zb::MailResult) {}
