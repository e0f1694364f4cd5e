// Lays out the active children of its object in rows and columns: left to right, then top
// to bottom, the first cell at the object's origin (or the block centred on it). Lays out on
// start, when switched on, and when reposition() is called; with `layOutOnRelease`, also when
// a draggable child is let go. Cells follow the children's order in the tree, or, with
// `orderByPosition`, where the children stand now (a row the child rearranged stays so).
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace zb {

class Grid : public Component {
public:
    static void bind(Binder<Grid>& b);

    // Scene fields.
    int columns = 0;               // cells per row; 0 = all in one row
    float cellWidth = 200;         // world units between column centres
    float cellHeight = 200;        // world units between row centres
    bool centred = false;          // centre the whole block on the object's origin
    bool orderByPosition = false;  // cells in reading order of the children's current places
    bool layOutOnRelease = false;  // lay out again when a draggable child is released

    void started() override { reposition(); }
    void enabledChanged(bool on) override {
        if (on) reposition();
    }
    // Places the active children now (local positions; each child keeps its z).
    void reposition();
    // The same after `dropped` was let go, having been picked up at `startWorld`: with
    // orderByPosition, a child let go exactly on another's place takes that place (it comes
    // before the other when it was moved back, after it when it was moved on).
    void repositionAfterDrop(const Object& dropped, const Vec3& startWorld);

private:
    void layOut(const Object* dropped, const Vec3& startLocal);
};

}  // namespace zb
