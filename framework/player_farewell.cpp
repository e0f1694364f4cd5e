/*
 * Attaches a component to each shown player; on creation it switches off the colliders in the
 * player's tree and records the visuals, then step fades them and destroys the object.
 */
#include "framework/player_farewell.h"

#include <algorithm>
#include <functional>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/collider.h"
#include "platform/ui/visual.h"

namespace {

void eachInTree(zb::Object& o, const std::function<void(zb::Object&)>& fn) {
    fn(o);
    for (auto& c : o.children())
        if (c->alive()) eachInTree(*c, fn);
}

}  // namespace

void PlayerFarewell::sendOff(zb::Engine& e) {
    for (zb::Object* player : e.findAllTagged("Player")) {
        if (player->get<PlayerFarewell>()) continue;  // already leaving
        if (player->isActiveInTree()) player->add<PlayerFarewell>();
        else e.destroy(player);
    }
}

void PlayerFarewell::created() {
    eachInTree(*object(), [this](zb::Object& o) {
        for (auto* c : o.getAll<zb::Collider>()) c->setEnabled(false);
        // The starting alpha is kept because step scales from it; multiplying the current alpha
        // every frame would compound the fade.
        for (auto* v : o.getAll<zb::Visual>()) visuals_.emplace_back(v, v->alpha());
    });
}

void PlayerFarewell::step(float dt) {
    time_ += dt;
    // k is 0 for the first second and 1 from 1.8 s; at 1.4 s it is 0.5, so a visual that began at
    // 0.6 shows 0.3.
    const float k = std::clamp((time_ - kShown) / kFade, 0.0f, 1.0f);
    if (k <= 0) return;
    for (auto& [v, alpha] : visuals_)
        if (v) v->setAlpha(alpha * (1 - k));
    if (k >= 1) engine().destroy(object());
}
