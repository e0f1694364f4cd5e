/*
 * Picks one action for the back key from the current scene's name, after a gate check that can end
 * the press first.
 */
#include "shell/back_key.h"

#include "platform/core/engine.h"
#include "shell/grown_up_gate.h"
#include "shell/play_recorder.h"

void backKeyPressed(zb::Engine& e) {
    if (GrownUpGate::closeShown(e)) return;
    const std::string& scene = e.sceneName();
    if (scene == "MainMenu") e.quit();
    else if (scene == PlayRecorder::kGoodbye) return;
    else if (scene == PlayRecorder::kParents) e.requestScene(PlayRecorder::kSettings);
    else e.requestScene("MainMenu");
}
