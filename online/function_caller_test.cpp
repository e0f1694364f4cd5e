/*
 * Fills the four slots of a FunctionCaller on the same object with functions that each log a
 * letter, then asks it to fetch its table and pick. The setup runs in started, while the letter is
 * logged later, once the caller's download has ended. Without a caller on the object it logs an
 * error and stops.
 */
#include "online/function_caller_test.h"

#include "online/function_caller.h"
#include "platform/core/engine.h"

void FunctionCallerTest::bind(zb::Binder<FunctionCallerTest>& b) {
    b.op("FunctionA", &FunctionCallerTest::FunctionA);
    b.op("FunctionB", &FunctionCallerTest::FunctionB);
    b.op("FunctionC", &FunctionCallerTest::FunctionC);
    b.op("FunctionD", &FunctionCallerTest::FunctionD);
}

void FunctionCallerTest::started() {
    functionCaller = object()->get<FunctionCaller>();
    FunctionCaller* caller = functionCaller.get();
    if (!caller) {
        engine().log().error("FunctionCallerTest on '" + object()->path() + "': no FunctionCaller on the object");
        return;
    }
    zb::Weak<FunctionCallerTest> self(this);
    // The caller keeps these functions and may run them after this component is gone, hence the
    // weak handle beside the member pointer.
    auto slot = [self](void (FunctionCallerTest::*fn)()) {
        return [self, fn] {
            if (auto* t = self.get()) (t->*fn)();
        };
    };
    caller->SetFunction(0, slot(&FunctionCallerTest::FunctionA));
    caller->SetFunction(1, slot(&FunctionCallerTest::FunctionB));
    caller->SetFunction(2, slot(&FunctionCallerTest::FunctionC));
    caller->SetFunction(3, slot(&FunctionCallerTest::FunctionD));
    // Comes last so that the slots are filled before the pick.
    caller->CallFuntions();
}

void FunctionCallerTest::FunctionA() { engine().log().info("A was called"); }
void FunctionCallerTest::FunctionB() { engine().log().info("B was called"); }
void FunctionCallerTest::FunctionC() { engine().log().info("C was called"); }
void FunctionCallerTest::FunctionD() { engine().log().info("D was called"); }
