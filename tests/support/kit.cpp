/*
 * Answers questions about timing by scanning the world's recorded events, finds and performs the
 * next right drag, and sets how quickly input may follow input. Both pace functions install a
 * pacer on the engine for InputDriver, so a later call replaces the earlier pace and
 * stopActingPatiently removes either. The scene helpers read the content folder, and withFlag
 * writes a changed copy to a fresh folder that its returned options point to.
 */
#include "tests/support/kit.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "framework/custom_drag.h"
#include "framework/surface_generic.h"
#include "minigames/fairground/fairground_drag.h"
#include "platform/audio/audio_source.h"
#include "platform/headless/input_driver.h"
#include "platform/headless/selector.h"
#include "platform/ui/collider.h"

namespace zb::test {

void waitForQuietVoice(World& w) {
    auto* voice = w.get("AppObject/Voice").get<AudioSource>();
    // 900 frames are 15 s at 60 frames a second. Without a voice source the loop ends at once.
    for (int i = 0; i < 900 && voice && voice->isPlaying(); ++i) w.frame();
}

std::vector<double> appLineTimes(const World& w, const std::string& folder) {
    std::vector<double> out;
    // rfind from position 0 can match only at the start of the clip name, so the folder must be
    // its beginning and not just occur somewhere in it.
    for (auto& e : w.events)
        if (e.ev == "play" && e.str("source") == "AppObject/Voice" && e.str("clip").rfind(folder, 0) == 0)
            out.push_back(e.t);
    return out;
}

std::vector<double> chimeTimes(const World& w) {
    std::vector<double> out;
    for (auto& e : w.events)
        if (e.ev == "play" && e.str("clip") == "SoundFx/magic-chime-01") out.push_back(e.t);
    return out;
}

std::vector<double> spawnTimes(const World& w, const std::string& templatePath) {
    std::vector<double> out;
    for (auto& e : w.events)
        if (e.ev == "spawn" && e.str("template") == templatePath) out.push_back(e.t);
    return out;
}

std::vector<std::pair<double, bool>> switches(const World& w, const std::string& path) {
    std::vector<std::pair<double, bool>> out;
    for (auto& e : w.events)
        if (e.ev == "active" && e.str("object") == path) {
            // A switch event without a value is counted as off.
            auto* v = e.field("value");
            out.emplace_back(e.t, v && v->boolean);
        }
    return out;
}

namespace {

// The surface id a free drag item belongs on: a generic item's, or a fairground item's ("" when
// the object is no free item).
std::string dropId(Object& o) {
    // A disabled drag component is passed over, and the fairground one is then tried. An enabled
    // item with an empty id looks the same to the caller as no item.
    if (auto* d = o.get<Custom_Drag>(); d && d->enabled()) return d->id;
    if (auto* d = o.get<FairgroundDrag>(); d && d->enabled()) return d->id;
    return "";
}

}  // namespace

// Takes items in the engine's object order and searches all objects for a surface for each. An
// item without an open surface leaves both results null, so the search goes on with the next item;
// the item is set only once its surface is known, which is why either both are set or neither.
std::pair<Object*, Object*> nextDrop(World& w) {
    Object* item = nullptr;
    Object* surface = nullptr;
    w.engine().forEachObject([&](Object& o) {
        if (item || !o.isActiveInTree()) return;
        const std::string id = dropId(o);
        if (id.empty()) return;
        w.engine().forEachObject([&](Object& s) {
            // An object that is both drag item and surface must not be chosen as its own target.
            if (surface || &s == &o || !s.isActiveInTree()) return;
            auto* sg = s.get<Surface_Generic>();
            auto* col = s.get<Collider>();
            if (sg && sg->id == id && col && col->enabled()) surface = &s;
        });
        if (surface) item = &o;
    });
    return {item, surface};
}

bool dropNext(World& w) {
    auto [item, surface] = nextDrop(w);
    if (!item) return false;
    InputDriver(w.engine(), World::kStep).drag(tapPoint(*item), tapPoint(*surface));
    return true;
}

void actPatiently(World& w, double between) {
    // The pacer outlives this call, so the time of the last press lives in shared storage held by
    // the lambda. The world is held by reference and must outlive the pacer. The far past start
    // value means the first press has no gap to wait for.
    auto last = std::make_shared<double>(-1e9);
    InputDriver::setPacer(w.engine(), [&w, last, between] {
        // With a gap of 1.5 s and the last press at 10, a press asked for at 10.4 waits until
        // 11.5; one asked for at 12 goes on at once.
        w.advanceUntil(std::max(w->now(), *last + between));
        auto& mixer = w->mixer();
        // The 15 s count from the end of the gap, so a press can be held back for the gap and 15 s
        // more.
        const double until = w->now() + 15;
        while (w->now() < until && (mixer.voiceLineSounding(w->now()) || mixer.waitingLines() > 0)) w.frame();
        *last = w->now();
    });
}

void stopActingPatiently(World& w) { InputDriver::setPacer(w.engine(), nullptr); }

void actAt(World& w, Pace pace) {
    auto last = std::make_shared<double>(-1);
    InputDriver::setPacer(w.engine(), [&w, last, pace] {
        // A negative time means no press has happened yet, and only then is the opening voice
        // waited for. Later presses keep the gap without listening, so a voice line may still be
        // sounding when they come.
        if (*last < 0 && pace.waitsForOpening) {
            auto& m = w->mixer();
            const double until = w->now() + 15;
            while (w->now() < until && (m.voiceLineSounding(w->now()) || m.waitingLines() > 0)) w.frame();
        } else if (*last >= 0) {
            w.advanceUntil(std::max(w->now(), *last + pace.between));
        }
        *last = w->now();
    });
}

std::string sceneText(const std::string& sceneFile) {
    // A file that cannot be opened gives an empty text, which withFlag then reports as a flag that
    // is not set.
    std::ifstream in(contentSource() + "/scenes/" + sceneFile + ".json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

World::Options withFlag(const std::string& pack, const std::string& scene, const std::string& flag, bool on) {
    std::string text = sceneText(pack + "/" + scene);
    // The search is for the opposite value, spelled with exactly one space after the colon.
    // Turning a flag on replaces "false" by "true" at its first occurrence, and asking for the
    // value the scene already has throws as well.
    const std::string from = "\"" + flag + "\": " + (on ? "false" : "true");
    const std::string to = "\"" + flag + "\": " + (on ? "true" : "false");
    const auto at = text.find(from);
    if (at == std::string::npos) throw std::runtime_error(scene + " sets no " + flag + " to " + (on ? "false" : "true"));
    text.replace(at, from.size(), to);
    World::Options o;
    o.sceneFolder = tempDir(pack + "_" + scene + "_" + flag);
    writeFile(o.sceneFolder + "/" + scene + ".json", text);
    return o;
}

std::vector<std::string> packOrder(const std::string& pack) {
    std::ifstream in(contentSource() + "/scenes/" + pack + "/order.txt");
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') out.push_back(line);
    return out;
}

}  // namespace zb::test
