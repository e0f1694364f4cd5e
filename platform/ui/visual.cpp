/*
 * Binds the fields that drawn components share, declaring 0 to 20000 as the range for both sizes.
 */
#include "platform/ui/visual.h"

namespace zb {

void Visual::bind(Binder<Visual>& b) {
    b.field("width", &Visual::width).range(0, 20000);
    b.field("height", &Visual::height).range(0, 20000);
    b.field("depth", &Visual::depth);
    b.field("color", &Visual::color_);
}

}  // namespace zb
