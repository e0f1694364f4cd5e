/*
 * Places an object's active children in rows and columns. Both public entry points end in
 * layOut(), which gathers the children, works out the block's size and first cell, sorts by
 * present position if asked, and then writes the new local positions. The sort has to come before
 * the writing, since it reads the places the children stand in now.
 */
#include "platform/ui/grid.h"

#include "platform/core/object.h"

#include <algorithm>
#include <cmath>

namespace zb {

void Grid::bind(Binder<Grid>& b) {
    b.field("columns", &Grid::columns);
    b.field("cellWidth", &Grid::cellWidth);
    b.field("cellHeight", &Grid::cellHeight);
    b.field("centred", &Grid::centred);
    b.field("orderByPosition", &Grid::orderByPosition);
    b.field("layOutOnRelease", &Grid::layOutOnRelease);
    b.op("reposition", &Grid::reposition);
}

void Grid::reposition() { layOut(nullptr, {}); }

void Grid::repositionAfterDrop(const Object& dropped, const Vec3& startWorld) {
    // The children are compared by local position, so the start of the drag is brought into the
    // grid's own space first.
    layOut(&dropped, object()->worldToLocal(startWorld));
}

void Grid::layOut(const Object* dropped, const Vec3& startLocal) {
    std::vector<Object*> cells;
    for (auto& c : object()->children())
        if (c->alive() && !c->pendingDestroy() && c->isActive()) cells.push_back(c.get());
    if (cells.empty()) return;
    int n = static_cast<int>(cells.size());
    int cols = columns > 0 ? columns : n;
    // Rounds up, so a part-filled last row counts: 7 children in 3 columns give (7 + 2) / 3 = 3
    // rows.
    int rows = (n + cols - 1) / cols;
    float x0 = 0, y0 = 0;
    if (centred) {
        // A single row is centred on the cells it really has: 2 children with 5 columns and a cell
        // width of 200 start at x = -100, not -400.
        int usedCols = rows > 1 ? cols : n;
        x0 = -(usedCols - 1) * cellWidth / 2;
        y0 = (rows - 1) * cellHeight / 2;
    }
    if (orderByPosition) {
        // The row a place lies in (by its y against the row centres), then its x; a tie keeps
        // the tree order, except that a dropped child takes the place it was let go on.
        auto rowAt = [&](float y) {
            if (rows == 1 || cellHeight == 0) return 0;
            // Picks the nearest row centre, and the clamp pulls places outside the block to the
            // first or last row. With y0 = 100 and a cell height of 200, y = -30 gives 0.65, so
            // row 1.
            float r = std::round((y0 - y) / cellHeight);
            return static_cast<int>(std::clamp(r, 0.0f, static_cast<float>(rows - 1)));
        };
        auto before = [&](int ra, float xa, int rb, float xb) { return ra != rb ? ra < rb : xa < xb; };
        bool movedBack = false;
        if (dropped) {
            Vec3 now = dropped->localPosition();
            // True when the drop place comes earlier in reading order than the place the child was
            // picked up from.
            movedBack = before(rowAt(now.y), now.x, rowAt(startLocal.y), startLocal.x);
        }
        std::stable_sort(cells.begin(), cells.end(), [&](const Object* a, const Object* b) {
            Vec3 pa = a->localPosition(), pb = b->localPosition();
            int ra = rowAt(pa.y), rb = rowAt(pb.y);
            // On an exact tie the dropped child goes first if it moved back and last if it moved
            // on, so the other child shifts towards the gap it left.
            if (ra == rb && pa.x == pb.x && dropped && (a == dropped || b == dropped)) return (a == dropped) == movedBack;
            return before(ra, pa.x, rb, pb.x);
        });
    }
    for (int i = 0; i < n; ++i) {
        Vec3 p = cells[i]->localPosition();
        p.x = x0 + (i % cols) * cellWidth;
        // Later rows lie lower, at smaller y. z is left as it was read.
        p.y = y0 - (i / cols) * cellHeight;
        cells[i]->setLocalPosition(p);
    }
}

}  // namespace zb
