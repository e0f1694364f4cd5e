// Marks a car of the car-fire game: the car's drive away is its animator's clip; this marker
// has no behaviour of its own.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

class CarFire_Animation : public zb::Component {
public:
    static void bind(zb::Binder<CarFire_Animation>&) {}
};
