/*
 * Reveals a row of objects one at a time in a routine, with fireworks, a chime and a spoken count
 * for each. started finds the game and the markers by tag, and the routine reaches them through
 * game() and markers(). Either may be absent: the objects still appear, only without the count or
 * the fireworks. StartButtonPressed stops the button's pulse and then takes the same path as
 * CallScaleTeeth.
 */
#include "framework/custom_show_number_boxes.h"

#include "framework/feedback.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"

void Custom_ShowNumberBoxes::bind(zb::Binder<Custom_ShowNumberBoxes>& b) {
    b.field("objectsToCount", &Custom_ShowNumberBoxes::objectsToCount);
    b.field("rollacoasterRef", &Custom_ShowNumberBoxes::rollacoasterRef);
    b.field("particleRef", &Custom_ShowNumberBoxes::particleRef);
    b.field("startButtonTween", &Custom_ShowNumberBoxes::startButtonTween);
    b.op("StartButtonPressed", &Custom_ShowNumberBoxes::StartButtonPressed);
    b.op("CallScaleTeeth", &Custom_ShowNumberBoxes::CallScaleTeeth);
}

namespace {

// The first component of the object tagged `tag` that is also an `As`.
template <class As>
zb::Component* firstOfKind(zb::Engine& e, const char* tag) {
    zb::Object* o = e.findTagged(tag);
    if (!o) return nullptr;
    // The counting interfaces are not components themselves, so the match is returned as the
    // component that implements it, which a weak handle can hold.
    for (zb::Component* c : o->getAll<zb::Component>())
        if (dynamic_cast<As*>(c)) return c;
    return nullptr;
}

}  // namespace

void Custom_ShowNumberBoxes::started() {
    rollacoasterRef = firstOfKind<CountAlongGame>(engine(), "GameController");
    if (!rollacoasterRef) engine().log().error("Custom_ShowNumberBoxes: no game that counts along on \"GameController\"");
    particleRef = firstOfKind<CountAlongMarkers>(engine(), "ParticlePositions");
    if (!particleRef) engine().log().error("Custom_ShowNumberBoxes: no fireworks markers on \"ParticlePositions\"");
}

// Casts back from the component to its interface; an empty handle gives null, which callers have
// to check.
CountAlongGame* Custom_ShowNumberBoxes::game() const { return dynamic_cast<CountAlongGame*>(rollacoasterRef.get()); }

CountAlongMarkers* Custom_ShowNumberBoxes::markers() const { return dynamic_cast<CountAlongMarkers*>(particleRef.get()); }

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
        CountAlongGame* counting = game();
        // Asked again before every reveal, so a win during the wait stops the row before the next
        // object appears.
        if (counting && counting->countingOver()) co_return;
        if (auto* o = objectsToCount[i].get()) o->setActive(true);
        CountAlongMarkers* places = markers();
        zb::Object* marker = places ? places->markerFor(i) : nullptr;
        // The burst goes where the marker is drawn, whatever its parents.
        if (marker) engine().instantiate("Prefabs/Fireworks", marker->worldPosition());
        else engine().log().warn("Custom_ShowNumberBoxes: no fireworks marker for object " + std::to_string(i + 1));
        Feedback(*this).revealChime();
        // Markers count from 0 and spoken numbers from 1: the first object uses markerFor(0) and
        // countRevealed(1).
        if (counting) counting->countRevealed(static_cast<int>(i) + 1);
        co_await zb::waitSeconds(kRevealPeriod);
    }
}
