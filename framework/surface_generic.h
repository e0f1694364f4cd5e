// A drop surface for the generic drag items: it accepts the items whose id equals its own.
// A surface that has taken a snapped item reads "alreadycontainsobject" from then on.
#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/registry.h"

class Surface_Generic : public zb::Component {
public:
    static void bind(zb::Binder<Surface_Generic>& b) { b.field("id", &Surface_Generic::id); }

    // The id a surface takes once an item has snapped onto it; no item carries it.
    static constexpr const char* kFilled = "alreadycontainsobject";

    std::string id;
};
