// Shared helpers for the framework tests: the drag demo scene loaded on the test world, and
// stand-in managers that record the form in which "CorrectMatch" reaches them.
#pragma once
#include <string>
#include <vector>

#include "framework/custom_drag.h"
#include "framework/surface_generic.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "tests/support/world.h"

namespace fwtest {

// "CorrectMatch" with no argument (accepts any message of that name).
class MatchCounter : public zb::Component {
public:
    static void bind(zb::Binder<MatchCounter>& b) { b.op("CorrectMatch", &MatchCounter::CorrectMatch); }
    int got = 0;
    void CorrectMatch() { ++got; }
};

// "CorrectMatch" with the item's id.
class MatchById : public zb::Component {
public:
    static void bind(zb::Binder<MatchById>& b) { b.op("CorrectMatch", &MatchById::CorrectMatch); }
    std::vector<std::string> got;
    void CorrectMatch(const std::string& id) { got.push_back(id); }
};

// "CorrectMatch" with the item's object.
class MatchByObject : public zb::Component {
public:
    static void bind(zb::Binder<MatchByObject>& b) { b.op("CorrectMatch", &MatchByObject::CorrectMatch); }
    std::vector<zb::Object*> got;
    void CorrectMatch(zb::Object* o) { got.push_back(o); }
};

// Adds the stand-ins above to the test registry (once).
void registerStandIns();

// The test world with "DragDemo" loaded.
struct DemoWorld : zb::test::World {
    DemoWorld();
    explicit DemoWorld(std::uint64_t seed);
    zb::Object& gameController() { return get("GameController"); }
    Custom_Drag& item(const std::string& name) { return *get("UI Root/Items/" + name).get<Custom_Drag>(); }
    zb::Object& surface(const std::string& name) { return get("UI Root/Surfaces/" + name); }
    // Lets any feedback line finish, so the voice source is free again.
    void settle() { advance(7); }
};

// Every switch of an item off.
void clearSwitches(Custom_Drag& d);

}  // namespace fwtest
