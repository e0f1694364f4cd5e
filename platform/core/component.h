// The base of every behaviour: an enabled flag, lifecycle hooks, delayed calls by name and
// routines that belong to the component and die with it.
#pragma once
#include <memory>
#include <string>

#include "platform/core/handle.h"
#include "platform/core/routine.h"

namespace zb {

class Object;
class Engine;
struct TypeInfo;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object* object() const { return object_; }
    Engine& engine() const;
    const TypeInfo* type() const { return type_; }
    const std::string& typeName() const;
    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
    bool alive() const { return token_->alive; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled, alive, and its object active in the tree: the component takes part in the frame.
    bool running() const;

    // Lifecycle hooks, in order: created (its object first active), started (before its first
    // step), step every frame, destroyed. animate runs in the tween phase of each frame.
    virtual void created() {}
    virtual void started() {}
    virtual void step(float dt) { (void)dt; }
    virtual void animate(float dt) { (void)dt; }
    virtual void destroyed() {}
    virtual void enabledChanged(bool on) { (void)on; }
    virtual void activeChanged(bool on) { (void)on; }
    virtual void sceneLoaded(const std::string& scene) { (void)scene; }

    // Delayed calls of this component's own operations by name. The name is checked now:
    // a call to an operation the type does not declare is logged and not scheduled.
    bool callLater(const std::string& op, float delay);
    bool callRepeating(const std::string& op, float first, float period);
    void cancelCalls(const std::string& op = {});
    bool isCalling(const std::string& op = {}) const;

    // Routines run until they finish, are stopped, or this component dies or its object is
    // deactivated. startRoutine runs the routine to its first wait at once.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopRoutines();

    void destroy(float delay = 0);

    // Engine internals.
    bool createdDone = false;
    bool startedDone = false;

private:
    friend class Object;
    friend class Engine;
    friend class SceneBuilder;
    friend class TypeRegistry;
    Object* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
};

}  // namespace zb
