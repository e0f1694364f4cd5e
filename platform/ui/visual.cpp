#include "platform/ui/visual.h"

namespace zb {

void Visual::bind(Binder<Visual>& b) {
    b.field("width", &Visual::width);
    b.field("height", &Visual::height);
    b.field("depth", &Visual::depth);
    b.field("color", &Visual::color_);
}

}  // namespace zb
