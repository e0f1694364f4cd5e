/*
 * Builds a temporary scene folder in which real menu scenes sit beside small generated mini-games,
 * and runs each test world on it. The folder is made on first use and then shared by all worlds of
 * the test binary, while the counter, which is static, is reset for each world. The operations act
 * on the live scene, and the query helpers read the recorded events, so their answers reach back
 * only to the last time a test cleared them. Accessors that return a reference throw when the
 * object is absent, which fails the test at that point.
 */
#include "tests/shell/shell_world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/engine.h"

namespace shelltest {

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string read(const std::string& f) {
    std::ifstream in(f);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The tests reach these objects by name and path, such as "UI Root/Character" and "UI
// Root/Speaker/Voice", so renaming one here breaks them. The scene's name goes unescaped into the
// closing "comment" string and must therefore hold no quote or backslash.
std::string standIn(const std::string& name) {
    return R"({"objects": [
  {"name": "UI Root", "children": [
    {"name": "Character", "tag": "Player", "pos": [0, 0], "components": [
      {"type": "Picture", "texture": "Textures/Characters/pumpkin", "width": 300, "height": 300, "depth": 5}]},
    {"name": "Speaker", "tag": "speaker", "pos": [-640, 420], "components": [
      {"type": "Picture", "texture": "Textures/UI/speaker", "width": 140, "height": 140, "depth": 30},
      {"type": "Collider"},
      {"type": "Button", "bindings": [{"target": ".", "op": "Play_UserMessage"}]},
      {"type": "Speaker_UserMessage", "userMessage": "./Voice"}],
     "children": [{"name": "Voice", "components": [
       {"type": "AudioSource", "group": "voice", "clip": "Lines/UserMessages/Halloween_monsters need your help"}]}]},
    {"name": "Home", "pos": [640, 420], "components": [
      {"type": "Picture", "texture": "Textures/UI/home", "width": 130, "height": 130, "depth": 30},
      {"type": "Collider"},
      {"type": "Button", "bindings": [{"target": "_LevelLoader", "op": "MainMenu"}]}]}
  ]},
  {"name": "StandIn", "tag": "GameController", "components": []},
  {"name": "_LevelLoader", "components": [{"type": "LevelLoader"}]},
  {"template": "Prefabs/AppObject"}
 ], "comment": "stand-in for )" +
           name + R"("})";
}

}  // namespace

// The static is filled by the first call, and later calls return the same path. As every world
// reads this one folder, a test must not change the files in it.
const std::string& standInScenes() {
    static const std::string dir = [] {
        std::string d = zb::test::tempDir("shell-scenes");
        std::string real = zb::test::contentSource() + "/scenes/";
        for (const char* f : {"FirstScene.json", "MainMenu.json", "GameEnd.json", "TestLevels.json", "order.txt"})
            zb::test::writeFile(d + "/" + f, read(real + f));
        for (const auto& name : MyAppSingleton::rotationScenes())
            zb::test::writeFile(d + "/" + name + ".json", standIn(name));
        return d;
    }();
    return dir;
}

// A free function, because the options are needed for the base class before the ShellWorld itself
// exists.
static zb::test::World::Options options() {
    zb::test::World::Options o;
    o.sceneFolder = standInScenes();
    return o;
}

ShellWorld::ShellWorld() : World(options()) {
    // Being static, the counter would otherwise carry the last test's games into this one.
    LevelLoader::levelCounter = 0;
    // These tests follow the flows behind the grown-up gate; the gate has its own tests.
    engine().preferences().setInt("grownUpGate", 0);
    EXPECT_EQ(MyAppSingleton::Instance(), nullptr) << "an app object outlived its world";
}

MyAppSingleton& ShellWorld::app() {
    MyAppSingleton* a = MyAppSingleton::Instance();
    if (!a) throw std::runtime_error("no app object");
    return *a;
}

SharedFeedback& ShellWorld::feedback() {
    SharedFeedback* f = SharedFeedback::instance();
    if (!f) throw std::runtime_error("no shared feedback");
    return *f;
}

zb::AudioSource& ShellWorld::source(const std::string& path) {
    zb::Object* o = engine().findByPath(path);
    zb::AudioSource* s = o ? o->get<zb::AudioSource>() : nullptr;
    if (!s) throw std::runtime_error("no audio source at " + path);
    return *s;
}

void ShellWorld::call(zb::Component& c, const std::string& op) { engine().callNamed(c, op); }

// The ASSERT leaves only this function, so after a failure the calling test runs on in the old
// scene. The frame at the end lets the new scene be in place when the caller looks.
void ShellWorld::loadNextGame() {
    zb::Object* holder = engine().findByName("_LevelLoader");
    ASSERT_NE(holder, nullptr);
    call(*holder->get<LevelLoader>(), "LoadNextGame");
    frame();
}

// An empty key matches on the kind of event alone, as in timeOf("scene", "", ""). The small slack
// keeps an event at exactly `from` from being lost to rounding.
double ShellWorld::timeOf(const std::string& ev, const std::string& key, const std::string& value, double from) const {
    for (auto& e : events)
        if (e.t >= from - 1e-9 && e.ev == ev && (key.empty() || e.str(key) == value)) return e.t;
    return -1;
}

std::vector<std::string> ShellWorld::scenesLoaded() const {
    std::vector<std::string> out;
    for (auto& e : events)
        if (e.ev == "scene") out.push_back(e.str("name"));
    return out;
}

std::vector<std::string> ShellWorld::clipsOn(const std::string& src, bool oneShots) const {
    std::vector<std::string> out;
    for (auto& e : events) {
        if (e.ev != "play" || e.str("source") != src) continue;
        // An event without the "oneshot" field counts as an ordinary play.
        auto* os = e.field("oneshot");
        if ((os && os->boolean) != oneShots) continue;
        out.push_back(e.str("clip"));
    }
    return out;
}

}  // namespace shelltest
