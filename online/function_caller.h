// Calls one of four functions at random, weighted by a table of percentage shares fetched
// from a remote plain-text file, so the weights of alternative behaviours can be tuned
// without a new release. The share left over (shares adding up to under 100) calls nothing.
#pragma once
#include <array>
#include <functional>

#include "online/percentage_table.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"

class FunctionCaller : public zb::Component {
public:
    static void bind(zb::Binder<FunctionCaller>& b);

    // Fields, in declaration order.
    std::array<std::function<void()>, weighted::kSlots> functions;  // slots 0..3, all empty at first
    weighted::Shares probabilities{};                               // percent per slot, all 0 at first

    // Stores function in slot index (0..3); other indices are logged and ignored.
    void SetFunction(int index, std::function<void()> function);
    // Fetches the table, then makes a pick.
    void CallFuntions();
    zb::Routine GetParametersFromServer(std::function<void()> callback);
    void TestFunction();
    // Draws a from 1 to 100 and calls the slot whose range holds it.
    void CallRandomFunction();
    // The pick for a given draw (1..100).
    void callForDraw(int a);
};
