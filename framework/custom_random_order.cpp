#include "framework/custom_random_order.h"

#include <string>

#include "framework/answer_shuffle.h"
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

// Only the objects shown take part: one the easy level leaves out keeps out of the deal, so
// every shown object lands on a shown spot.
void Custom_RandomOrder::RandomizeStart() {
    std::vector<zb::Weak<zb::Object>> shown;
    for (auto& o : objectsToMove)
        if (!o || o->isActiveInTree()) shown.push_back(o);
    shufflePlaces(engine(), "Custom_RandomOrder '" + object()->path() + "'", shown, positionsList, newObjectPosition);
}
