// Mixes the positions of a set of objects: each object takes the spot of a randomly drawn
// one, so every spot stays occupied once (an object may keep its own).
#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/core/vec.h"

class Custom_RandomOrder : public zb::Component {
public:
    static void bind(zb::Binder<Custom_RandomOrder>& b);

    // Fields, in declaration order.
    std::vector<zb::Weak<zb::Object>> objectsToMove;
    std::vector<zb::Vec3> positionsList;      // working list of spots still to hand out
    std::vector<zb::Vec3> newObjectPosition;  // sized in the scene to at least objectsToMove
    bool randomizeNow = false;                // shuffle when the scene comes to life

    // Shuffles at once; also bound for buttons and other components.
    void RandomizeStart();

    // Runs as the scene is built, before any item's first frame, so that drag items record
    // their shuffled spot as the one to return to.
    void created() override;
};
