// The generic draggable item: it knows what it is (`id`) and, dropped on a Surface_Generic with
// the same id, reports a correct match to the scene's manager by the named message
// "CorrectMatch". The drop counts when the finger or, failing that, the item's centre is on
// such a surface. Any other drop sends it back to where it started and says it is
// wrong to the feedback seam; so does a right drop, without the try-again, once the manager is full
// (a counting game that has its number). Its switches decide what else a correct drop does.
#pragma once
#include <string>

#include "platform/core/registry.h"
#include "platform/core/vec.h"
#include "platform/ui/draggable.h"

class Surface_Generic;

class Custom_Drag : public zb::Draggable {
public:
    static void bind(zb::Binder<Custom_Drag>& b);

    // Fields, in declaration order.
    std::string id;                       // compared with the surface's id (exact)
    zb::Vec3 startPos;                    // local position on the first frame; wrong drops return here
    bool destroyMe = false;               // a correct drop destroys this item
    bool destroyOther = false;            // a correct drop destroys the surface's object
    bool matchPosition = false;           // a correct drop snaps the item onto the surface and locks both
    bool sendID = false;                  // "CorrectMatch" carries the id
    bool audioWhenDragged = false;        // picking the item up sends "AudioWhenDragged" with the id
    bool sendObject = false;              // "CorrectMatch" carries this object (wins over sendID)
    bool disableSurfaceCollider = false;  // a correct drop switches the surface's collider off
    std::string replaceSurfaceTexture;    // picture path for the surface after a correct drop ("" = keep)

    // Reports a correct match: a right answer to the feedback seam (which starts the count of
    // wrong answers again), and "CorrectMatch" to the object tagged "GameController" in the
    // form the switches choose.
    void CorrectMatch(const std::string& matchedId);

    void firstFrame() override;
    void dragStart() override;
    void release(zb::Object* under) override;

private:
    // The surface under the item's centre (the item itself not counted), or null.
    Surface_Generic* surfaceAtCentre();
    // What the hint shows for this item: the nearest open surface with its id, else another
    // item that still has one (null when nothing is left to do).
    zb::Object* rightPlace() const;
    // The scene's manager has all it asked for (false without a manager).
    bool gameIsFull();
    void returnToStart();
    void wrongDrop();
    void correctDrop(Surface_Generic& surface);
};
