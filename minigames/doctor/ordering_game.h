// What the three ordering games share: a row of objects laid out by a grid that keeps the
// order the child drags them into; after every release the row is judged as it is shown, and
// the first release that leaves it in order ends the game, once.
#pragma once
#include <vector>

#include "framework/minigame.h"
#include "minigames/doctor/item_feedback.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/ui/draggable.h"
#include "platform/ui/grid.h"

class OrderingGame : public MiniGame {
public:
    static void bind(zb::Binder<OrderingGame>& b);
    static constexpr float kEndDelay = 0.5f;

    // Fields, in declaration order.
    std::vector<zb::Weak<zb::Object>> beaker;  // the row, in the order wanted (scene)
    std::vector<zb::Vec3> positionsList;       // kept for the scene; no rule reads it
    std::vector<zb::Vec3> newObjectPosition;   // kept for the scene; no rule reads it
    zb::Weak<zb::Grid> myGrid;                 // lays the row out (scene)
    zb::Weak<zb::AudioSource> soundfx;         // the sound of each release (scene)

    void started() override;
    void CheckPositions();
    void EndGame();

    // True when the row is already in order; the game has then ended.
    bool finished() const { return finished_; }

protected:
    // Leftmost first (the first entry has the smallest x) when true, rightmost first when false.
    virtual bool firstLeftmost() const = 0;

private:
    bool rowInOrder() const;
    bool finished_ = false;  // the row was in order once: later releases end nothing again
};

// An item of the row: after the kit's release step (the grid lays the row out again), it asks
// its manager to judge the row as it is shown.
template <class Manager>
class OrderingDrag : public zb::Draggable {
public:
    static void bind(zb::Binder<OrderingDrag>& b) {
        b.template inherit<zb::Draggable>();
        b.template field(Manager::kItemRef, &OrderingDrag::managerRef);
    }
    zb::Weak<Manager> managerRef;  // (scene)

    void release(zb::Object* under) override {
        zb::Draggable::release(under);
        if (Manager* m = managerRef.get()) m->CheckPositions();
        else itemWithoutManager(*this);
    }
};
