#include "framework/custom_show_number_boxes.h"

#include "minigames/fairground/rollacoaster_manager.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "shell/my_app_singleton.h"

void Custom_ShowNumberBoxes::bind(zb::Binder<Custom_ShowNumberBoxes>& b) {
    b.field("objectsToCount", &Custom_ShowNumberBoxes::objectsToCount);
    b.field("rollacoasterRef", &Custom_ShowNumberBoxes::rollacoasterRef);
    b.field("particleRef", &Custom_ShowNumberBoxes::particleRef);
    b.field("startButtonTween", &Custom_ShowNumberBoxes::startButtonTween);
    b.op("StartButtonPressed", &Custom_ShowNumberBoxes::StartButtonPressed);
    b.op("CallScaleTeeth", &Custom_ShowNumberBoxes::CallScaleTeeth);
}

void Custom_ShowNumberBoxes::started() {
    zb::Object* gc = engine().findTagged("GameController");
    rollacoasterRef = gc ? gc->get<Rollacoaster_Manager>() : nullptr;
    if (!rollacoasterRef) engine().log().error("Custom_ShowNumberBoxes: no Rollacoaster_Manager on \"GameController\"");
    zb::Object* markers = engine().findTagged("ParticlePositions");
    particleRef = markers ? markers->get<Rollacoaster_Particles>() : nullptr;
    if (!particleRef) engine().log().error("Custom_ShowNumberBoxes: no Rollacoaster_Particles on \"ParticlePositions\"");
}

void Custom_ShowNumberBoxes::StartButtonPressed() {
    stopRoutines();
    if (auto* t = startButtonTween.get()) t->setEnabled(false);
    CallScaleTeeth();
}

void Custom_ShowNumberBoxes::CallScaleTeeth() {
    stopRoutines();  // one count at a time: counting again starts over
    startRoutine(ScaleTeeth());
}

zb::Routine Custom_ShowNumberBoxes::ScaleTeeth() {
    for (size_t i = 0; i < objectsToCount.size(); ++i) {
        Rollacoaster_Manager* game = rollacoasterRef.get();
        if (game && game->gameWin) co_return;
        if (auto* o = objectsToCount[i].get()) o->setActive(true);
        Rollacoaster_Particles* markers = particleRef.get();
        zb::Object* marker = markers && i < markers->particles.size() ? markers->particles[i].get() : nullptr;
        // The burst goes where the marker is drawn, whatever its parents.
        if (marker) engine().instantiate("Prefabs/Fireworks", marker->worldPosition());
        else engine().log().warn("Custom_ShowNumberBoxes: no fireworks marker for object " + std::to_string(i + 1));
        if (auto* app = MyAppSingleton::Instance()) app->MagicSoundFx();
        if (game) {
            game->currentNumber = static_cast<int>(i) + 1;
            game->Narration();
        }
        co_await zb::waitSeconds(kRevealPeriod);
    }
}
