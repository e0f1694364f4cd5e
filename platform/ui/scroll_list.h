// A vertical list that scrolls: rows are made from a template under its "content" child, one
// below the other from the top of the view. The view's top edge is at the object's origin and
// it reaches viewHeight down, `width` wide. A drag anywhere on it scrolls the rows (a drag that
// moves more than kScrollSlop turns a press on a row's button into a scroll); on release the
// rows glide on and slow down, and they never scroll past either end. Rows outside the view
// are neither drawn nor hit.
#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/ui/rect.h"

namespace zb {

constexpr float kScrollSlop = 20;  // world units a finger moves before a press becomes a scroll

class ScrollList : public Component {
public:
    static void bind(Binder<ScrollList>& b);

    // Scene fields.
    std::string rowTemplate;  // template resource path of one row
    float rowHeight = 150;    // world units per row
    float viewHeight = 600;   // world units shown
    float width = 800;        // world units; the touch area's width
    float friction = 4;       // per second: how fast a glide slows down
    int depth = 0;            // hit order of the empty parts of the view

    void animate(float dt) override;

    // Makes a row from the template at the end of the list; null (logged) when it fails.
    Object* addRow();
    // Makes a row at place `index` (0 = the top; past the end = the end), the rows below moving
    // down one; the others are left as they are. Null (logged) when it fails.
    Object* insertRow(int index);
    void clear();
    int rowCount() const;
    Object* row(int index) const;
    // The object rows live under (made on first use when the file has none).
    Object* content();

    // How far the rows are scrolled up from the top, 0..maxScroll().
    float scroll() const { return scroll_; }
    float maxScroll() const;
    void setScroll(float s);
    float velocity() const { return velocity_; }
    bool gliding() const { return velocity_ != 0; }

    // Router side.
    void dragBegin();
    void dragBy(float dy);
    void dragEnd();

    Rect viewRect() const;

private:
    void place();
    Object* content_ = nullptr;
    float scroll_ = 0;
    float velocity_ = 0;  // world units per second, while gliding
    bool held_ = false;
    float heldMove_ = 0;  // finger movement since the last tween phase
    float heldTime_ = 0;
};

// True when o sits in a row of a scroll list that is outside the list's view.
bool clippedByScrollList(const Object& o);

}  // namespace zb
