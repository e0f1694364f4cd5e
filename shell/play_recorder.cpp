/*
 * Counts play as it happens and enforces the daily limit. sceneLoaded() opens a run for a game,
 * step() adds time to the day and the run, and heard() turns feedback into tallies; all write
 * under `day_`, which step() moves on when the date changes. Both sceneLoaded() and step() ask
 * breakDue() and send the child to the goodbye scene. One recorder is active at a time, held in
 * `instance`, and a second one ignores the engine's calls.
 */
#include "shell/play_recorder.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "shell/daily_limit.h"
#include "shell/my_app_singleton.h"
#include "shell/pack_cycle.h"
#include "shell/pack_picker.h"
#include "shell/play_day.h"

namespace {
PlayRecorder* instance = nullptr;
constexpr size_t kMaxAskedADay = 300;  // things asked kept per day; more are not counted
}  // namespace

void PlayRecorder::bind(zb::Binder<PlayRecorder>&) {}

PlayRecorder* PlayRecorder::Instance() { return instance; }

bool PlayRecorder::isGame(zb::Engine& e, const std::string& scene) {
    const auto& rotation = MyAppSingleton::rotationScenes();
    return std::find(rotation.begin(), rotation.end(), scene) != rotation.end() || !PackCycle::packOf(e, scene).empty();
}

bool PlayRecorder::forGrownUps(const std::string& scene) { return scene == kSettings || scene == kParents; }

std::string PlayRecorder::today() const { return playday::today(); }

void PlayRecorder::created() {
    if (instance && instance != this) return;  // a copy of a later app object: it goes with it
    instance = this;
    record_ = PlayRecord::load(engine().dataFolder(), engine().log());
    // `day_` must be set before feedback is listened to, because the tallies are filed under it.
    day_ = today();
    record_.sumUpOldDays(day_);
    addFeedbackListener(this);
}

PlayRecorder::~PlayRecorder() {
    // Gone without its destroyed step (the whole engine going): never heard or found again.
    removeFeedbackListener(this);
    if (instance == this) instance = nullptr;
}

void PlayRecorder::destroyed() {
    if (instance != this) return;
    // Saves what was counted since the last write, while the engine can still be reached.
    save();
    removeFeedbackListener(this);
    instance = nullptr;
}

void PlayRecorder::save() {
    record_.save(engine().dataFolder(), engine().log());
    // Reset even when the write failed, so step() waits a full interval before trying again.
    sinceSave_ = 0;
}

// Creates the day and the game when they are new, so calling it is enough to make a game appear in
// the record. The pack is looked up once and then kept.
GameTally& PlayRecorder::tally(const std::string& scene) {
    GameTally& g = record_.day(day_).games[scene];
    if (g.pack.empty()) {
        std::string pack = PackCycle::packOf(engine(), scene);
        g.pack = pack.empty() ? PackPicker::kRotation : pack;
    }
    return g;
}

void PlayRecorder::sceneLoaded(const std::string& scene) {
    if (instance != this) return;
    // Every scene change writes the record, so what a grown-up reads is what is on disk.
    run_.clear();
    missed_.clear();
    save();
    winHeard_ = false;
    // A negative value means the grace time has not begun.
    graceLeft_ = -1;
    runCountedRight_ = false;
    auto& e = engine();
    if (breakDue() && scene != kGoodbye && scene != "FirstScene" && !forGrownUps(scene)) {
        e.log().info("daily limit: " + std::to_string(dailylimit::minutes(e.preferences())) +
                     " minutes played today; time for a break");
        e.requestScene(kGoodbye);
        return;
    }
    if (!isGame(e, scene)) return;
    run_ = scene;
    ++tally(scene).started;
    save();
}

void PlayRecorder::step(float dt) {
    if (instance != this) return;
    auto& e = engine();
    const std::string& scene = e.sceneName();
    dayCheck_ -= dt;
    if (dayCheck_ <= 0) {
        dayCheck_ = 1;
        // After midnight a running game gets a second entry under the new day: its time is split,
        // while its start stays with the day before.
        if (std::string d = today(); d != day_) {
            day_ = d;
            record_.sumUpOldDays(day_);
            save();
        }
    }
    if (scene == kGoodbye || forGrownUps(scene)) return;
    DayRecord& day = record_.day(day_);
    day.seconds += dt;
    if (!run_.empty()) tally(run_).seconds += dt;
    sinceSave_ += dt;
    if (sinceSave_ >= kSaveEvery) save();

    // A scene change already on its way is not overridden.
    if (!breakDue() || e.sceneChangeRequested() || scene == "FirstScene") return;
    // Outside a game there is nothing to finish, so the break comes at once.
    if (!isGame(e, scene)) {
        e.requestScene(kGoodbye);
        return;
    }
    if (winHeard_) return;  // the win's hand-over brings the goodbye
    // The first step past the limit only starts the countdown; later steps use it up.
    if (graceLeft_ < 0) {
        graceLeft_ = dailylimit::kGraceSeconds;
        e.log().info("daily limit reached: this game ends at its win, or in two minutes");
        return;
    }
    graceLeft_ -= dt;
    if (graceLeft_ <= 0) e.requestScene(kGoodbye);
}

void PlayRecorder::heard(const FeedbackEvent& event) {
    if (instance != this || !isGame(engine(), event.scene)) return;
    GameTally& g = tally(event.scene);
    auto answered = [&](bool counts) {
        if (!counts || event.asked.empty()) return;
        DayRecord& day = record_.day(day_);
        auto it = day.asked.find(event.asked);
        if (it == day.asked.end() && day.asked.size() >= kMaxAskedADay) return;
        AskedTally& a = day.asked[event.asked];
        ++a.asked;
        // After a wrong "b" and then a right one, "b" is asked once with no first try. Erasing the
        // miss gives the next "b" a fresh chance, making it asked 2, first try 1.
        if (!missed_.count(event.asked)) ++a.firstTry;
        missed_.erase(event.asked);
    };
    switch (event.kind) {
        case FeedbackKind::Right:
            // From here to the next scene points are no longer answers, so a Right followed by its
            // point counts once.
            runCountedRight_ = true;
            answered(true);
            break;
        case FeedbackKind::Point:
            // A game that reports its answers only as points: each point is an answer.
            answered(!runCountedRight_);
            break;
        case FeedbackKind::Wrong:
            ++g.wrong;
            if (!event.asked.empty()) missed_.insert(event.asked);
            break;
        case FeedbackKind::Hint: ++g.hints; break;
        case FeedbackKind::Win:
            if (event.scene == engine().sceneName()) {
                // A repeated win in the current scene counts once until the next scene is loaded.
                if (winHeard_) break;
                winHeard_ = true;
            }
            ++g.finished;
            save();
            break;
    }
}

bool PlayRecorder::breakDue() {
    int limit = dailylimit::minutes(engine().preferences());
    // The unlocking names a day, so it lapses by itself when `day_` moves on.
    if (limit <= 0 || record_.unlockedDay == day_) return false;
    // A limit of 30 is reached at 1800 seconds.
    return record_.secondsOn(day_) >= limit * 60.0;
}

void PlayRecorder::openPlayAgain() {
    record_.unlockedDay = day_;
    engine().log().info("daily limit: a grown-up opened play again for today");
    save();
}

void PlayRecorder::packFinished(const std::string& pack) {
    if (pack.empty()) return;
    ++record_.packStars[pack];
    save();
}

void PlayRecorder::clear() {
    std::string unlocked = record_.unlockedDay;
    record_ = PlayRecord{};
    // Clearing also puts today's time back to zero, but a day already opened stays open.
    record_.unlockedDay = unlocked;
    // The game being played starts its entry again, so its time and its win still count.
    if (!run_.empty()) ++tally(run_).started;
    engine().log().info("play record: cleared by a grown-up");
    save();
}
