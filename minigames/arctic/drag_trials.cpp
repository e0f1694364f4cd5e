/*
 * Two drag items that replace parts of the drag sequence: one changes its own scale, the other
 * logs its drop and reports mistakes to the feedback.
 */
#include "minigames/arctic/drag_trials.h"

#include "framework/feedback.h"
#include "minigames/arctic/ice_tray_manager.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"

void ScaleWhenMoved::dragStart() {
    // The width sets all three axes: a scale of (2, 1, 1) becomes 2.6 on each.
    float s = object()->localScale().x * 1.3f;
    object()->setLocalScale({s, s, s});
    zb::Draggable::dragStart();
}

void ScaleWhenMoved::release(zb::Object*) { object()->setLocalScale({2, 2, 2}); }

void Drag_OffSet::bind(zb::Binder<Drag_OffSet>& b) {
    b.inherit<ArcticDrag>();
    b.field("id", &Drag_OffSet::id);
    b.field("offset", &Drag_OffSet::offset);
    b.field("child", &Drag_OffSet::child);
}

void Drag_OffSet::release(zb::Object* under) {
    auto& log = engine().log();
    log.info("released");
    // No hint here: the trial's slots name no right place.
    auto mistake = [&] { Feedback(*this).wrong(); };
    if (under) {
        log.info("Surface hit");
        // An object without this component counts as a mistake, just as empty space does.
        auto* slot = under->get<Surface_IceSlot>();
        if (!slot) {
            mistake();
            log.info("made a mistake");
        } else if (slot->id == id) {
            log.info("Surface code working");
        }
    } else {
        mistake();
        log.info("rest position");
    }
    // Reached after every outcome, because the kit's release step is what lets an item be picked
    // up again.
    zb::Draggable::release(under);
}
