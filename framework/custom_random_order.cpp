#include "framework/custom_random_order.h"

#include <algorithm>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/object.h"

void Custom_RandomOrder::bind(zb::Binder<Custom_RandomOrder>& b) {
    b.field("objectsToMove", &Custom_RandomOrder::objectsToMove);
    b.field("positionsList", &Custom_RandomOrder::positionsList);
    b.field("newObjectPosition", &Custom_RandomOrder::newObjectPosition);
    b.field("randomizeNow", &Custom_RandomOrder::randomizeNow);
    b.op("RandomizeStart", &Custom_RandomOrder::RandomizeStart);
}

void Custom_RandomOrder::created() {
    if (randomizeNow) RandomizeStart();
}

void Custom_RandomOrder::RandomizeStart() {
    const std::string where = "Custom_RandomOrder '" + object()->path() + "': ";
    const size_t n = objectsToMove.size();
    if (newObjectPosition.size() < n) {
        engine().log().error(where + "newObjectPosition has " + std::to_string(newObjectPosition.size()) +
                             " entries for " + std::to_string(n) + " objects; nothing moved");
        return;
    }
    for (size_t i = 0; i < n; ++i)
        if (!objectsToMove[i]) {
            engine().log().error(where + "objectsToMove[" + std::to_string(i) + "] no longer exists; nothing moved");
            return;
        }

    positionsList.clear();
    for (auto& o : objectsToMove) positionsList.push_back(o->worldPosition());
    for (size_t i = 0; i < n; ++i) {
        int r = engine().random().range(0, static_cast<int>(positionsList.size()));
        zb::Vec3 spot = positionsList[static_cast<size_t>(r)];
        newObjectPosition[i] = spot;
        positionsList.erase(std::find(positionsList.begin(), positionsList.end(), spot));
    }
    for (size_t i = 0; i < n; ++i) objectsToMove[i]->setWorldPosition(newObjectPosition[i]);
}
