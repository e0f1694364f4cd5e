// The marker surfaces of the doctor pack: components with no fields whose type alone says what
// a drop surface takes.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

#define DOCTOR_MARKER(Name) \
    class Name : public zb::Component { \
    public: \
        static void bind(zb::Binder<Name>&) {} \
    }
