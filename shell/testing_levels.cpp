#include "shell/testing_levels.h"

#include <string>

#include "platform/core/engine.h"

void Testing_Levels::bind(zb::Binder<Testing_Levels>& b) {
    b.field("testLevel", &Testing_Levels::testLevel).field("label", &Testing_Levels::label);
    b.op("Up", &Testing_Levels::Up).op("Down", &Testing_Levels::Down).op("LoadTestLevel", &Testing_Levels::LoadTestLevel);
}

void Testing_Levels::Up() {
    if (testLevel != 16) ++testLevel;
    show();
}

void Testing_Levels::Down() {
    if (testLevel != 1) --testLevel;
    show();
}

void Testing_Levels::show() {
    if (auto* l = label.get()) l->setText(std::to_string(testLevel));
}

void Testing_Levels::LoadTestLevel() { engine().requestScene(testLevel); }
