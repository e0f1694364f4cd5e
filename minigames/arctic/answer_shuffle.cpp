/*
 * Deals the objects' places out again at random in two passes: dealPositions works out the new
 * places, and shuffleAnswers then moves the objects. All places are read before anything moves;
 * otherwise an object already moved would be read at its new place.
 */
#include "minigames/arctic/answer_shuffle.h"

#include <algorithm>

#include "platform/core/object.h"

bool dealPositions(zb::Engine& e, const std::vector<zb::Weak<zb::Object>>& objects,
                   std::vector<zb::Vec3>& positionsList, std::vector<zb::Vec3>& newObjectPosition) {
    if (newObjectPosition.size() < objects.size()) {
        e.log().error("answer shuffle: newObjectPosition holds " + std::to_string(newObjectPosition.size()) +
                      " places for " + std::to_string(objects.size()) + " objects; nothing moves");
        return false;
    }
    positionsList.clear();
    // A missing object ends the deal before newObjectPosition is touched, though positionsList may
    // already hold the places read so far.
    for (auto& o : objects) {
        if (!o) {
            e.log().error("answer shuffle: an object to move is missing; nothing moves");
            return false;
        }
        positionsList.push_back(o->worldPosition());
    }
    for (size_t i = 0; i < objects.size(); ++i) {
        int r = e.random().range(0, static_cast<int>(positionsList.size()));
        zb::Vec3 p = positionsList[static_cast<size_t>(r)];
        newObjectPosition[i] = p;
        // If two objects share a place, the first equal entry goes and the other stays for a later
        // draw.
        positionsList.erase(std::find(positionsList.begin(), positionsList.end(), p));
    }
    return true;
}

void shuffleAnswers(zb::Engine& e, const std::vector<zb::Weak<zb::Object>>& objects,
                    std::vector<zb::Vec3>& positionsList, std::vector<zb::Vec3>& newObjectPosition) {
    if (!dealPositions(e, objects, positionsList, newObjectPosition)) return;
    for (size_t i = 0; i < objects.size(); ++i) objects[i]->setWorldPosition(newObjectPosition[i]);
}
