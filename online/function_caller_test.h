// Tries the weighted caller out in a scene: fills the four slots of the FunctionCaller on
// its object with functions that log which one ran, then fetches the table and picks one.
#pragma once
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"

class FunctionCaller;

class FunctionCallerTest : public zb::Component {
public:
    static void bind(zb::Binder<FunctionCallerTest>& b);

    zb::Weak<FunctionCaller> functionCaller;  // found on the same object at start

    void started() override;
    void FunctionA();
    void FunctionB();
    void FunctionC();
    void FunctionD();
};
