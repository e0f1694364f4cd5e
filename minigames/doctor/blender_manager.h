// The blender: the recipe card names three of five ingredients, drawn when the scene starts;
// the child drags those three into the blender, which whirrs for each. Another ingredient in
// the blender is a wrong answer; an ingredient dropped anywhere else just goes back.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "framework/minigame.h"
#include "minigames/doctor/placing_drag.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/draggable.h"
#include "platform/ui/label.h"

class Blender_Manager : public MiniGame {
public:
    static void bind(zb::Binder<Blender_Manager>& b);
    static constexpr int kRecipe = 3;

    // Fields, in declaration order.
    std::vector<std::string> items;                // ingredients not drawn (built at start)
    std::vector<std::string> chosenItems;          // the recipe (scene-sized: 3)
    std::vector<zb::Weak<zb::Label>> recipieList;  // the recipe card's lines (scene: 3)
    zb::Weak<zb::AudioSource> soundfx;             // the blender sound (scene)
    int score = 0;

    void started() override;
    void CorrectItemAddedToBlender();
    void WrongItemAddedToBlender();
    void PlayBlender();
    void EndGame();
};

DOCTOR_MARKER(MyDragAndDropManager_surface);

class Blender_DragAndDrop_Item : public zb::Draggable {
public:
    static void bind(zb::Binder<Blender_DragAndDrop_Item>& b);

    // Fields, in declaration order.
    zb::Weak<zb::Object> unused;                  // set in the scene, read by nothing
    std::string thisObjectName;                   // the ingredient (scene)
    zb::Weak<Blender_Manager> blenderManagerRef;  // (scene)
    zb::Vec3 startPos;                            // local position when the scene started

    void firstFrame() override { startPos = object()->localPosition(); }
    void release(zb::Object* under) override;

private:
    void backToStart() { object()->setLocalPosition(startPos); }
};
