// The engine: the current scene's objects and the survivors, the frame in its fixed order,
// and the services every component reaches through engine().
//
// Order of one frame (Engine::frame):
//   1 input events   2 frame steps (started first)   3 due delayed and repeating calls
//   4 resumed routines   5 tweens and animations   6 deferred destroys
//   7 a requested scene change (then the scene-loaded notice)
// Rendering is the backend's, after frame() returns.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/core/data_folder.h"
#include "platform/core/input_state.h"
#include "platform/core/language.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/preferences.h"
#include "platform/core/random.h"
#include "platform/core/registry.h"
#include "platform/core/resources.h"
#include "platform/core/scheduler.h"
#include "platform/core/trace.h"

namespace zb {

class NativeBridge;
class WebClient;

// A part of the engine outside core (the UI kit) that takes this frame's pointer events.
class InputModule {
public:
    virtual ~InputModule() = default;
    virtual void handleInput(Engine& engine) = 0;
};

struct PlatformInfo {
    std::string appId = "com.example.app";  // the application's own identifier
    std::string platform = "desktop";       // "android", "desktop", ...
    bool isAndroid() const { return platform == "android"; }
};

class Engine {
public:
    explicit Engine(const TypeRegistry& registry, std::optional<std::uint64_t> seed = std::nullopt);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Services.
    const TypeRegistry& registry() const { return registry_; }
    Log& log() { return log_; }
    Random& random() { return random_; }
    Resources& resources() { return resources_; }
    Preferences& preferences() { return prefs_; }
    const Language& language() const { return language_; }
    // Switches shown texts and voice lines to a language at once ("en", "ca"): its table is
    // <root>/<code>/texts.tsv of the first content root that has one; voices under the spoken
    // prefixes come from <root>/<code>/ where built. A language without a table is English.
    // -> false (and logged) when there is no such table.
    bool setLanguage(const std::string& code, std::vector<std::string> spokenPrefixes = {});
    // Told of every language put in force, and asked before one other than English is, so a
    // backend can fetch its texts and voices first (the browser fetches only the chosen
    // language's part): false holds the switch (the language in force stays) until
    // languageArrived(); English never waits.
    void setLanguageGate(std::function<bool(const std::string& code)> gate) { languageGate_ = std::move(gate); }
    // A held language is put in force if its gate now lets it. -> whether one is still held.
    bool languageArrived();
    const std::string& heldLanguage() const;
    DataFolder& dataFolder() { return data_; }
    // Where downloaded files that can be fetched again are kept; no root = the data folder.
    DataFolder& cacheFolder() { return cache_; }
    InputState& input() { return input_; }
    Mixer& mixer() { return mixer_; }
    PlatformInfo& platform() { return platform_; }
    NativeBridge* native() const { return native_; }
    WebClient* web() const { return web_; }
    void setNative(NativeBridge* n) { native_ = n; }
    void setWeb(WebClient* w) { web_ = w; }
    void setInputModule(InputModule* m) { inputModule_ = m; }

    // Time.
    double now() const { return now_; }
    unsigned long long frameCount() const { return frame_; }
    // Runs one frame of dt seconds in the fixed order above.
    void frame(double dt);
    void setPaused(bool paused);
    bool paused() const { return paused_; }

    // Screen (pixels) for the camera.
    float screenWidth() const { return screenW_; }
    float screenHeight() const { return screenH_; }
    void setScreenSize(float w, float h) {
        screenW_ = w;
        screenH_ = h;
    }

    // Scenes: a request takes effect after the current frame.
    // The scene order is the folder's order.txt, then each pack subfolder's order.txt.
    void setSceneFolder(std::string folder);
    const std::vector<std::string>& sceneOrder() const { return sceneOrder_; }
    void setSceneOrder(std::vector<std::string> order) { sceneOrder_ = std::move(order); }
    void requestScene(const std::string& name);
    void requestScene(int index);
    // Whether a scene change waits for the end of the frame.
    bool sceneChangeRequested() const { return requestedScene_.has_value(); }
    const std::string& sceneName() const { return sceneName_; }
    // Loads at once (start-up, tests); false and logged when the file fails, the scene stays.
    bool loadSceneNow(const std::string& name);
    // Asked before a requested scene replaces the current one, so a backend can wait for that
    // scene's content to arrive (the browser fetches packs when first needed): Go loads it,
    // Wait keeps the request and asks again after the next frame, Drop forgets it (the current
    // scene stays). A newer request replaces a held one. loadSceneNow is never held.
    enum class SceneGate { Go, Wait, Drop };
    void setSceneGate(std::function<SceneGate(const std::string& name)> gate) { sceneGate_ = std::move(gate); }
    // A scene's file: <folder>/<name>.json, else <folder>/<pack>/<name>.json (packs by folder name).
    std::optional<std::string> sceneFile(const std::string& name) const;
    // Every scene file's name, listed in the order or not, sorted.
    std::vector<std::string> sceneNames() const;
    // The scene folders below the top one, by folder name, each with the scenes its order file
    // lists that have a file (read once per scene folder).
    struct SceneGroup {
        std::string name;
        std::vector<std::string> scenes;
    };
    const std::vector<SceneGroup>& sceneGroups() const;

    // Objects.
    Object* createObject(const std::string& name, Object* parent = nullptr);
    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }
    std::vector<std::unique_ptr<Object>>& rootsMutable() { return roots_; }
    Object* findByName(const std::string& name) const;  // active objects, scene order
    Object* findByPath(const std::string& path) const;  // "UI Root/Board/star"
    Object* findTagged(const std::string& tag) const;
    std::vector<Object*> findAllTagged(const std::string& tag) const;
    void keepAcrossScenes(Object* o);
    void destroy(Object* o, float delay = 0);
    void destroy(Component* c, float delay = 0);
    // Visits every object in scene order (alive ones; inactive too).
    void forEachObject(const std::function<void(Object&)>& fn) const;

    // Templates: instances run their creation steps now and their start steps before their
    // first frame step. Null (logged) when the template is missing or broken.
    Object* instantiate(const std::string& templatePath);                        // at its own position
    Object* instantiate(const std::string& templatePath, const Vec3& worldPos);  // at a world point
    Object* instantiateUnder(const std::string& templatePath, Object* parent);   // as a child

    // Calls an operation by name now, through the registry (logged when unknown or mistyped).
    bool callNamed(Component& c, const std::string& op, const Arg& arg = {}, const char* via = "direct");

    // Downloads started through the system layer, traced when they complete.
    void watchDownload(std::shared_ptr<WebRequest> r) { downloads_.push_back(std::move(r)); }

    // Quitting.
    void quit();
    bool quitRequested() const { return quit_; }

    // Trace.
    int addTraceSink(TraceSink sink);
    void removeTraceSink(int id);
    bool tracing() const { return !traceSinks_.empty(); }
    void emit(const std::string& ev, std::vector<std::pair<std::string, Value>> fields);

    // Engine internals used by Object and Component.
    Scheduler& scheduler() { return scheduler_; }
    RoutineId addRoutine(Component* owner, Routine r);
    void stopRoutine(Component* owner, RoutineId id);
    void stopRoutines(const Component* owner);
    void componentAdded(Component* c);
    void objectActivated(Object* o, bool on);
    void enabledChanged(Component* c, bool on);
    unsigned long long nextObjectId() { return ++objectIds_; }

private:
    struct RunningRoutine {
        Weak<Component> owner;
        RoutineId id;
        Routine::Handle handle;
        bool stopped = false;
        bool finished = false;  // handle destroyed; the entry goes at the next sweep
    };
    struct DelayedDestroy {
        double due;
        Weak<Object> object;
        Weak<Component> component;
    };
    void stepComponents(float dt);
    void traceDownloads();
    void animateComponents(float dt);
    void fireCalls();
    void resumeRoutines();
    void flushDestroys();
    void applySceneChange();
    void runCreated(Object& o);
    void destroyNow(Object* o);
    void destroyComponentNow(Component* c);
    void detachRoutines(const Component* c);
    void finishRoutine(RunningRoutine& r);
    bool executing(RoutineId id) const;
    void collectRunning(std::vector<Weak<Component>>& out) const;
    bool replaceScene(const std::string& name);
    std::vector<std::string> sceneSubfolders() const;
    Object* buildTemplate(const std::string& templatePath, Object* parent, const Vec3* worldPos);
    void markGone(Object* o);

    const TypeRegistry& registry_;
    Log log_;
    Random random_;
    Resources resources_;
    Preferences prefs_;
    Language language_{log_};
    DataFolder data_;
    DataFolder cache_;
    InputState input_;
    Mixer mixer_;
    Scheduler scheduler_;
    PlatformInfo platform_;
    NativeBridge* native_ = nullptr;
    WebClient* web_ = nullptr;
    InputModule* inputModule_ = nullptr;

    double now_ = 0;
    unsigned long long frame_ = 0;
    bool paused_ = false;
    bool quit_ = false;
    float screenW_ = 1920, screenH_ = 1080;

    std::string sceneFolder_;
    mutable std::optional<std::vector<SceneGroup>> groups_;  // sceneGroups(), once read
    std::vector<std::string> sceneOrder_;
    std::string sceneName_;
    std::optional<std::string> requestedScene_;
    std::function<SceneGate(const std::string&)> sceneGate_;
    std::function<bool(const std::string&)> languageGate_;
    std::string heldLanguage_;  // code, empty when none
    std::vector<std::string> heldSpoken_;
    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<Object*> pendingDestroy_;
    std::vector<Component*> pendingComponents_;
    std::vector<RoutineId> executing_;
    std::vector<std::shared_ptr<WebRequest>> downloads_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<std::shared_ptr<RunningRoutine>> routines_;
    RoutineId routineIds_ = 0;
    unsigned long long objectIds_ = 0;
    std::vector<std::pair<int, TraceSink>> traceSinks_;
    int traceIds_ = 1;
};

}  // namespace zb
