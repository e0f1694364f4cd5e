// How the screen of a game with two levels looks on easy: the items and places only the
// normal level asks for are not shown, the ones left move to their easy places so the screen
// stays balanced, and pieces the easy level shows already done are put in place and can no
// longer be picked up. It acts as it comes to life, before the play field is shuffled, so it
// sits on an object that comes to life before the shuffled ones (the "UI Root" as a rule).
// It does nothing when the scene's game plays the normal level or has one level only.
#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "platform/core/vec.h"

class Custom_EasyLayout : public zb::Component {
public:
    static void bind(zb::Binder<Custom_EasyLayout>& b);

    // Fields, in declaration order (all set in the scene).
    std::vector<zb::Weak<zb::Object>> normalOnly;  // not shown on easy
    std::vector<zb::Weak<zb::Object>> easyMoved;   // moved on easy ...
    std::vector<zb::Vec3> easyPositions;           // ... to these local positions, one each
    std::vector<zb::Weak<zb::Object>> easyDone;    // shown where they are, no longer touchable

    void created() override;
};
