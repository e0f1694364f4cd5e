// A marker for a drop surface, with no fields: the cookie plate of the doctor's games, and in the
// arctic pack the camp fire and the cup that take the feeding items. Items look for it by type.
#pragma once

#include "platform/core/component.h"
#include "platform/core/registry.h"

class Surface_Cookie : public zb::Component {
public:
    static void bind(zb::Binder<Surface_Cookie>&) {}
};
