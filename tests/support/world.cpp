/*
 * Builds an engine with headless native and web parts, steps it in fixed frames of 1/60 s and
 * records its trace, so that a test can act on a scene and then ask what happened. Construction
 * hooks up the trace before the UI kit and any scene, and what the sink receives gathers in
 * `events`. Input helpers turn a selector into an object, take its tap point and hand that to a
 * short-lived InputDriver on the same engine. The trace queries read `events` alone, so clearing
 * it starts a new period of observation.
 */
#include "tests/support/world.h"

#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "app/all_types.h"
#include "platform/headless/input_driver.h"
#include "platform/headless/selector.h"
#include "platform/ui/ui_kit.h"
#include "shell/scene_order.h"

namespace zb::test {

namespace fs = std::filesystem;

std::string contentSource() { return ZIB_TEST_CONTENT_SOURCE; }
std::string contentBuilt() { return ZIB_TEST_CONTENT_BUILT; }
std::string fixtures() { return ZIB_TEST_FIXTURES; }

// The static is initialised once, on first use, and every World gets the same registry. It is
// never deleted, so it stays valid for a World destroyed late in program exit.
TypeRegistry& World::registry() {
    static TypeRegistry* r = [] {
        auto* reg = new TypeRegistry();
        registerAllTypes(*reg);
        return reg;
    }();
    return *r;
}

World::World() : World(Options{}) {}
World::World(Options o) { setUp(std::move(o)); }

// The order matters: the UI kit was installed on the engine, so it goes first. The engine was
// given pointers to native_ and web_, which are declared after it and would otherwise be destroyed
// before it.
World::~World() {
    ui_.reset();
    engine_.reset();
    // Only a folder made by setUp is removed; one named in the options stays, so another World can
    // open it. With the error code, a failed removal doesn't throw out of the destructor.
    if (ownsDataDir_) {
        std::error_code ec;
        fs::remove_all(dataDir_, ec);
    }
}

void World::setUp(Options o) {
    engine_ = std::make_unique<Engine>(registry(), o.seed);
    auto& e = *engine_;
    // The sink keeps `this`, so the World has to stay at one address for as long as the engine
    // lives.
    e.addTraceSink([this](const TraceEvent& ev) { events.push_back(ev); });
    e.setNative(&native_);
    e.setWeb(&web_);
    e.setScreenSize(1920, 1080);
    // Without real content only these roots are left unset; an empty sceneFolder still means the
    // real scenes.
    if (o.realContent) {
        e.resources().setRoots({contentBuilt()});
        e.resources().setTemplateRoots({contentSource() + "/templates"});
        e.resources().setLanguageTemplateRoots({contentSource() + "/languages"});
    }
    e.setSceneFolder(o.sceneFolder.empty() ? contentSource() + "/scenes" : o.sceneFolder);
    placeRotationInOrder(e);
    dataDir_ = o.dataDir;
    if (dataDir_.empty()) {
        dataDir_ = tempDir("data");
        ownsDataDir_ = true;
    }
    e.dataFolder().setRoot(dataDir_);
    e.preferences().open(dataDir_ + "/preferences.json");
    e.platform().appId = "com.zibbleton.halloween";
    ui_ = installUi(e);
}

void World::advance(double seconds) { advanceUntil(engine_->now() + seconds); }

// Runs whole frames, so it can pass t by part of one: 0.01 s ahead still costs a full 1/60 s. The
// 1e-9 absorbs rounding in the summed steps, which could otherwise add a frame when the clock
// lands just short of t. A time already reached runs nothing.
void World::advanceUntil(double t) {
    while (engine_->now() + 1e-9 < t) frame();
}

// Waiting lines count as well as sounding ones, because there can be a silent gap between two
// lines. Reaching the limit ends the wait without failing the test.
void World::waitVoiceQuiet(double limit) {
    auto& m = engine_->mixer();
    double until = engine_->now() + limit;
    while (engine_->now() < until && (m.voiceLineSounding(engine_->now()) || m.waitingLines() > 0)) frame();
}

bool World::load(const std::string& scene) {
    bool ok = engine_->loadSceneNow(scene);
    frame();
    return ok;
}

Object* World::find(const std::string& selector) { return selectOne(*engine_, selector); }

// Records the test failure with the selector, then throws, since a reference can't stand for a
// missing object.
Object& World::get(const std::string& selector) {
    Object* o = find(selector);
    if (!o) {
        ADD_FAILURE() << "no object matches '" << selector << "'";
        throw std::runtime_error("no object matches " + selector);
    }
    return *o;
}

void World::tap(const std::string& selector, int finger) { tapAt(tapPoint(get(selector)), finger); }

void World::tapAt(const Vec3& world, int finger) { InputDriver(*engine_, kStep).tap(world, finger); }

void World::click(const std::string& selector) { InputDriver(*engine_, kStep).click(tapPoint(get(selector))); }

// Both points are taken before the drag begins, so a target that moves meanwhile is not followed.
void World::drag(const std::string& from, const std::string& to, int finger) {
    Vec3 a = tapPoint(get(from));
    Vec3 b = tapPoint(get(to));
    InputDriver(*engine_, kStep).drag(a, b, finger);
}

void World::dragTo(const std::string& from, const Vec3& worldTo, int finger) {
    InputDriver(*engine_, kStep).drag(tapPoint(get(from)), worldTo, finger);
}

void World::touchDown(const Vec3& w, int finger) { InputDriver(*engine_, kStep).down(w, finger); }
void World::touchMove(const Vec3& w, int finger) { InputDriver(*engine_, kStep).move(w, finger); }
void World::touchUp(const Vec3& w, int finger) { InputDriver(*engine_, kStep).up(w, finger); }
void World::pressBack() { InputDriver(*engine_, kStep).back(); }
Vec3 World::screenOf(const Vec3& w) const { return InputDriver(*engine_, kStep).toScreen(w); }

std::vector<TraceEvent> World::eventsOf(const std::string& ev) const {
    std::vector<TraceEvent> out;
    for (auto& e : events)
        if (e.ev == ev) out.push_back(e);
    return out;
}

// With oneShots true every clip is listed, one-shots included; false leaves the one-shots out. An
// event without the field counts as not a one-shot.
std::vector<std::string> World::played(bool oneShots) const {
    std::vector<std::string> out;
    for (auto& e : events) {
        if (e.ev != "play") continue;
        auto* os = e.field("oneshot");
        if (!oneShots && os && os->boolean) continue;
        out.push_back(e.str("clip"));
    }
    return out;
}

// An empty key ignores value and counts every event of that kind: count("play") is the number of
// all plays.
int World::count(const std::string& ev, const std::string& key, const std::string& value) const {
    int n = 0;
    for (auto& e : events)
        if (e.ev == ev && (key.empty() || e.str(key) == value)) ++n;
    return n;
}

std::vector<std::string> World::logs(LogLevel atLeast) const {
    std::vector<std::string> out;
    for (auto& e : events) {
        if (e.ev != "log") continue;
        std::string lv = e.str("level");
        // These ranks are compared with the numeric values of LogLevel, so both must keep the same
        // scale. Any other level name ranks 0.
        int rank = lv == "error" ? 2 : lv == "warning" ? 1 : 0;
        if (rank >= static_cast<int>(atLeast)) out.push_back(lv + ": " + e.str("text"));
    }
    return out;
}

}  // namespace zb::test
