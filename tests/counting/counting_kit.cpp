/*
 * Plays the child's part for the counting tests: opens a scene, reads the number on a label, taps
 * or drags items, and picks clips out of the world's event log. Choosing, counting and using items
 * all rest on one check of what is still takeable, so the three agree with each other. The clip
 * queries see only the events still in the log, so a test that clears it starts counting afresh.
 */
#include "tests/counting/counting_kit.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/headless/input_driver.h"
#include "platform/headless/selector.h"
#include "platform/ui/button.h"
#include "platform/ui/collider.h"
#include "platform/ui/label.h"
#include "tests/support/files.h"

namespace counting {

namespace {

// Looks in the scenes folder itself, then one level down in its subfolders and no deeper.
std::string sceneFile(const std::string& scene) {
    namespace fs = std::filesystem;
    const fs::path root = zb::test::contentSource() + "/scenes";
    if (fs::exists(root / (scene + ".json"))) return (root / (scene + ".json")).string();
    for (auto& dir : fs::directory_iterator(root))
        if (dir.is_directory() && fs::exists(dir.path() / (scene + ".json")))
            return (dir.path() / (scene + ".json")).string();
    throw std::runtime_error("no scene file " + scene);
}

std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool live(zb::Object& o, const Action& a) {
    if (!o.isActiveInTree() || !o.componentOfType(a.itemType)) return false;
    // The added slash keeps "UI Root/Stars" from matching a sibling such as "UI Root/Stars2", and
    // leaves out the parent object itself.
    if (!a.under.empty() && o.path().rfind(a.under + "/", 0) != 0) return false;
    auto* c = o.get<zb::Collider>();
    if (c && !c->enabled()) return false;
    // A switched-off button rules an item out only for taps; a drag does not look at it.
    if (a.onto.empty()) {
        auto* b = o.get<zb::Button>();
        if (b && !b->enabled()) return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<World> open(const std::string& scene, bool levelNormal, std::uint64_t seed) {
    World::Options o;
    o.seed = seed;
    if (!levelNormal) {
        // The flag is found as exact text, spacing included, and only its first occurrence is
        // changed. A scene without it throws, so an easy-level test cannot quietly run on the
        // normal level.
        std::string text = readText(sceneFile(scene));
        const std::string on = "\"levelNormal\": true", off = "\"levelNormal\": false";
        auto at = text.find(on);
        if (at == std::string::npos) throw std::runtime_error(scene + " sets no level flag");
        text.replace(at, on.size(), off);
        o.sceneFolder = zb::test::tempDir("counting_" + scene);
        zb::test::writeFile(o.sceneFolder + "/" + scene + ".json", text);
    }
    auto w = std::make_unique<World>(o);
    if (!w->load(scene)) throw std::runtime_error("cannot load " + scene);
    return w;
}

int numberOn(World& w, const std::string& labelPath) {
    zb::Object* o = w.find(labelPath);
    auto* l = o ? o->get<zb::Label>() : nullptr;
    if (!l) return -1;
    const std::string& t = l->text();
    // The cast matters because isdigit is undefined for negative char values, which bytes of
    // non-ASCII text can be.
    auto at = std::find_if(t.begin(), t.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    if (at == t.end()) return -1;
    // stoi stops at the first character that is not a digit, so "Tap 5 of 7" gives 5.
    return std::stoi(std::string(at, t.end()));
}

zb::Object* nextItem(World& w, const Action& a) {
    zb::Object* item = nullptr;
    w.engine().forEachObject([&](zb::Object& o) {
        // The walk goes on after a match, so the check on `item` is what keeps the first one.
        if (!item && live(o, a)) item = &o;
    });
    return item;
}

// True means that the input was sent, not that the game accepted the item; compare itemsLeft
// before and after to learn that.
bool act(World& w, const Action& a) {
    zb::Object* item = nextItem(w, a);
    if (!item) return false;
    zb::InputDriver input(w.engine(), World::kStep);
    if (a.onto.empty()) {
        input.tap(zb::tapPoint(*item));
    } else {
        input.drag(zb::tapPoint(*item), zb::tapPoint(w.get(a.onto)));
    }
    return true;
}

int itemsLeft(World& w, const Action& a) {
    int n = 0;
    w.engine().forEachObject([&](zb::Object& o) { n += live(o, a) ? 1 : 0; });
    return n;
}

std::vector<std::string> ownClips(const World& w, const std::string& source) {
    std::vector<std::string> out;
    for (auto& e : w.events)
        if (e.ev == "play" && e.str("source") == source) {
            // A play event without the "oneshot" field counts as the source's own clip.
            auto* os = e.field("oneshot");
            if (!(os && os->boolean)) out.push_back(e.str("clip"));
        }
    return out;
}

std::vector<std::pair<double, std::string>> clipsOn(const World& w, const std::string& source) {
    std::vector<std::pair<double, std::string>> out;
    for (auto& e : w.events)
        if (e.ev == "play" && e.str("source") == source) out.emplace_back(e.t, e.str("clip"));
    return out;
}

}  // namespace counting
