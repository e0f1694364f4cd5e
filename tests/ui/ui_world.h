// The UI kit's test world: an engine with the UI types and a few recording components, scene
// files written by the test into a fresh folder, the UI kit installed, and real input.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/headless/input_driver.h"
#include "platform/ui/draggable.h"
#include "platform/ui/ui_kit.h"

namespace zb::uitest {

// Records the named operations it receives.
class Recorder : public Component {
public:
    static void bind(Binder<Recorder>& b);
    std::vector<std::string> got;
    void Ping() { got.push_back("Ping"); }
    void Say(const std::string& s) { got.push_back("Say:" + s); }
    void Count(int n) { got.push_back("Count:" + std::to_string(n)); }
};

// A draggable item that records its steps and what it was dropped on.
class RecordingDrag : public Draggable {
public:
    static void bind(Binder<RecordingDrag>& b) { b.inherit<Draggable>(); }
    std::vector<std::string> steps;
    void firstFrame() override { steps.push_back("first"); }
    void dragStart() override {
        steps.push_back("start");
        Draggable::dragStart();
    }
    void release(Object* under) override {
        steps.push_back(std::string("release:") + (under ? under->name() : "none"));
        Draggable::release(under);
    }
};

// A draggable item that locks itself where it is dropped by skipping the kit's release step.
class LockingDrag : public Draggable {
public:
    static void bind(Binder<LockingDrag>& b) { b.inherit<Draggable>(); }
    int releases = 0;
    void release(Object*) override { ++releases; }
};

TypeRegistry& uiRegistry();

class UiWorld {
public:
    static constexpr double kStep = 1.0 / 60;
    UiWorld();
    ~UiWorld();

    Engine& engine() { return *engine_; }
    // Writes a scene file and loads it; fails the test when it does not load.
    void load(const std::string& json);
    void writeTemplate(const std::string& path, const std::string& json);
    // A PNG header of that size at a resource path, enough for the texture's size.
    void writePicture(const std::string& path, int w, int h);
    Object& get(const std::string& path);
    template <class T>
    T& comp(const std::string& path) {
        T* c = get(path).get<T>();
        if (!c) throw std::runtime_error("no such component on " + path);
        return *c;
    }

    void frame() { engine_->frame(kStep); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    InputDriver input() { return InputDriver(*engine_, kStep); }
    void tap(const Vec3& p, int finger = 1) { input().tap(p, finger); }
    void drag(const Vec3& from, const Vec3& to, int finger = 1) { input().drag(from, to, finger); }

    std::vector<TraceEvent> events;
    std::vector<std::string> warnings;
    std::string dir;

private:
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<UiKit> ui_;
};

}  // namespace zb::uitest
