/*
 * Expands the rotation placeholder in the engine's scene order by editing a copy and handing it
 * back.
 */
#include "shell/scene_order.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "shell/my_app_singleton.h"

void placeRotationInOrder(zb::Engine& e) {
    std::vector<std::string> order = e.sceneOrder();
    auto at = std::find(order.begin(), order.end(), "@rotation");
    if (at == order.end()) return;
    const auto& rotation = MyAppSingleton::rotationScenes();
    // erase returns the following position, so A, @rotation, B becomes A, the games, B.
    at = order.erase(at);
    order.insert(at, rotation.begin(), rotation.end());
    e.setSceneOrder(std::move(order));
}
