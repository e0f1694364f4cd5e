/*
 * Gives each test its own engine on a fresh temporary folder, which the destructor removes. The
 * constructor points the engine at that folder, and scenes, templates and pictures are then
 * written there from the test's own strings. A trace sink fills events and warnings while the
 * engine runs, and load() quotes the warnings when a scene is refused.
 */
#include "tests/ui/ui_world.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/ui/ui_types.h"

namespace zb::uitest {

namespace fs = std::filesystem;

void Recorder::bind(Binder<Recorder>& b) {
    b.op("Ping", &Recorder::Ping).op("Say", &Recorder::Say).op("Count", &Recorder::Count);
}

// Built on the first call, shared by every world in the process and never deleted, so it outlives
// any engine that uses it.
TypeRegistry& uiRegistry() {
    static TypeRegistry* r = [] {
        auto* reg = new TypeRegistry();
        registerUiTypes(*reg);
        reg->add<Recorder>("Recorder");
        reg->add<RecordingDrag>("RecordingDrag");
        reg->add<LockingDrag>("LockingDrag");
        return reg;
    }();
    return *r;
}

namespace {
void writeText(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}
}  // namespace

UiWorld::UiWorld() {
    static std::atomic<int> n{0};
    // The process id keeps test programs running side by side apart, and the counter does so for
    // worlds within one process.
    dir = (fs::temp_directory_path() / ("zb-ui-" + std::to_string(::getpid()) + "-" + std::to_string(n++))).string();
    fs::remove_all(dir);
    fs::create_directories(dir + "/scenes");
    engine_ = std::make_unique<Engine>(uiRegistry(), 7);
    engine_->setScreenSize(1920, 1080);
    engine_->setSceneFolder(dir + "/scenes");
    engine_->resources().setRoots({dir + "/content"});
    engine_->resources().setTemplateRoots({dir + "/templates"});
    // The sink holds this, so the world must stay at its address while the engine lives.
    engine_->addTraceSink([this](const TraceEvent& e) {
        events.push_back(e);
        if (e.ev == "log" && e.str("level") != "info") warnings.push_back(e.str("text"));
    });
    ui_ = installUi(*engine_);
}

UiWorld::~UiWorld() {
    // The kit was installed on the engine and goes first; the folder is removed once both are
    // gone. The error code keeps remove_all from throwing out of the destructor.
    ui_.reset();
    engine_.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
}

void UiWorld::load(const std::string& json) {
    static int scenes = 0;
    std::string name = "S" + std::to_string(scenes++);
    writeText(dir + "/scenes/" + name + ".json", json);
    if (!engine_->loadSceneNow(name)) {
        std::string all;
        for (auto& w : warnings) all += w + "\n";
        throw std::runtime_error("scene did not load:\n" + all);
    }
    frame();  // starts run before the first step
}

void UiWorld::writeTemplate(const std::string& path, const std::string& json) {
    writeText(dir + "/templates/" + path + ".json", json);
}

void UiWorld::writePicture(const std::string& path, int w, int h) {
    unsigned char b[24] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (int i = 0; i < 4; ++i) {
        // Highest byte first: a width of 300 is stored as 0, 0, 1, 44.
        b[16 + i] = static_cast<unsigned char>((w >> (24 - 8 * i)) & 0xFF);
        b[20 + i] = static_cast<unsigned char>((h >> (24 - 8 * i)) & 0xFF);
    }
    writeText(dir + "/content/" + path + ".png", std::string(reinterpret_cast<char*>(b), 24));
}

Object& UiWorld::get(const std::string& path) {
    Object* o = engine_->findByPath(path);
    if (!o) throw std::runtime_error("no object at " + path);
    return *o;
}

}  // namespace zb::uitest
