/*
 * Steps a scene number up and down, shows it on the label and asks the engine for that scene.
 */
#include "shell/testing_levels.h"

#include <algorithm>
#include <string>

#include "platform/core/engine.h"

void Testing_Levels::bind(zb::Binder<Testing_Levels>& b) {
    b.field("testLevel", &Testing_Levels::testLevel).field("label", &Testing_Levels::label);
    b.op("Up", &Testing_Levels::Up).op("Down", &Testing_Levels::Down).op("LoadTestLevel", &Testing_Levels::LoadTestLevel);
}

// The number stays a scene's: from 0 to the last of the scene order.
void Testing_Levels::Up() {
    int last = static_cast<int>(engine().sceneOrder().size()) - 1;
    // With five scenes, Up at 4 stays at 4. An empty order makes last -1, and clamp needs its
    // upper bound at or above the lower, hence the max.
    testLevel = std::clamp(testLevel + 1, 0, std::max(last, 0));
    show();
}

void Testing_Levels::Down() {
    testLevel = std::max(testLevel - 1, 0);
    show();
}

void Testing_Levels::show() {
    if (auto* l = label.get()) l->setText(std::to_string(testLevel));
}

void Testing_Levels::LoadTestLevel() { engine().requestScene(testLevel); }
