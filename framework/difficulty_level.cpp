/*
 * Turns a scene's level flag to easy when the stored choice asks for it, and finds the two-level
 * game on the tagged object. The flag is only cleared here, never set back to normal.
 */
#include "framework/difficulty_level.h"

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "framework/difficulty.h"

void TwoLevelGame::takeStoredLevel(const zb::Preferences& prefs) {
    if (difficulty::easyChosen(prefs)) levelNormal = false;
}

TwoLevelGame* TwoLevelGame::ofScene(zb::Engine& e) {
    zb::Object* gc = e.findTagged("GameController");
    if (!gc) return nullptr;
    // The cast goes sideways from a component to TwoLevelGame, which is no component itself; the
    // first match wins.
    for (auto& c : gc->components())
        if (auto* game = dynamic_cast<TwoLevelGame*>(c.get())) {
            game->takeStoredLevel(e.preferences());
            return game;
        }
    return nullptr;
}
