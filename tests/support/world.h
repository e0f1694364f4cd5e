// The test world: an engine on the headless backend with every type registered, the content
// folders, the UI kit, recorded trace, and helpers to tap, drag and let exact time pass.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/headless/headless_native.h"
#include "platform/headless/headless_web.h"
#include "platform/ui/ui_kit.h"
#include "tests/support/files.h"

namespace zb::test {

class World {
public:
    struct Options {
        std::optional<std::uint64_t> seed = 1;
        std::string sceneFolder;  // defaults to the real scenes
        std::string dataDir;      // defaults to a fresh temporary folder
        bool realContent = true;  // resource roots: built content + templates
        // The defaults with this seed, or with this scene folder.
        static Options seeded(std::uint64_t s) {
            Options o;
            o.seed = s;
            return o;
        }
        static Options inFolder(std::string folder) {
            Options o;
            o.sceneFolder = std::move(folder);
            return o;
        }
    };
    World();
    explicit World(Options o);
    ~World();

    Engine& engine() { return *engine_; }
    Engine* operator->() { return engine_.get(); }
    HeadlessNative& native() { return native_; }
    HeadlessWeb& web() { return web_; }
    static TypeRegistry& registry();
    const std::string& dataDir() const { return dataDir_; }

    // Time.
    static constexpr double kStep = 1.0 / 60;
    void frame() { engine_->frame(kStep); }
    void advance(double seconds);  // whole frames until that much time has passed
    void advanceUntil(double engineTime);
    // Lets frames pass until no voice line sounds or waits its turn (at most `limit` seconds).
    void waitVoiceQuiet(double limit = 30);

    // Scenes.
    bool load(const std::string& scene);  // loads now and runs one frame (so starts have run)

    // Objects.
    Object* find(const std::string& selector);  // path, name, Type[field=value], button:Op (#N)
    Object& get(const std::string& selector);   // fails the test when missing

    // Real input at an object's screen position, through hit testing.
    void tap(const std::string& selector, int finger = 1);
    void tapAt(const Vec3& world, int finger = 1);
    void click(const std::string& selector);
    void drag(const std::string& from, const std::string& to, int finger = 1);
    void dragTo(const std::string& from, const Vec3& worldTo, int finger = 1);
    void touchDown(const Vec3& world, int finger);
    void touchMove(const Vec3& world, int finger);
    void touchUp(const Vec3& world, int finger);
    void pressBack();
    Vec3 screenOf(const Vec3& world) const;

    // Recorded trace.
    std::vector<TraceEvent> events;
    std::vector<TraceEvent> eventsOf(const std::string& ev) const;
    std::vector<std::string> played(bool oneShots = true) const;  // clips, in order
    int count(const std::string& ev, const std::string& key = "", const std::string& value = "") const;
    std::vector<std::string> logs(LogLevel atLeast = LogLevel::Warning) const;
    void clearEvents() { events.clear(); }

private:
    void setUp(Options o);
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<UiKit> ui_;
    HeadlessNative native_;
    HeadlessWeb web_;
    std::string dataDir_;
    bool ownsDataDir_ = false;
};

std::string contentSource();
std::string contentBuilt();
std::string fixtures();

}  // namespace zb::test
