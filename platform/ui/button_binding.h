// A binding from a button press (or a toggle change) to a named operation on the components
// of a target object. In a scene file:
//   "bindings": [{"target": "GameController", "op": "CheckForMatch", "arg": "3"}]
// target is an object path ("." = the button's own object), arg is optional (string or int).
#pragma once
#include <string>
#include <vector>

#include "platform/core/arg.h"
#include "platform/core/field_codec.h"
#include "platform/core/object.h"
#include "platform/core/handle.h"

namespace zb {

class Object;
class Component;

struct ButtonBinding {
    std::string target;   // object path as written; looked up at run time if not resolved
    Weak<Object> object;  // the resolved target
    std::string op;       // operation name
    Arg arg;              // none, a string or an int
};

// Runs every binding: each component of the target that declares the operation gets a named
// call (through the engine, so the trace shows it) with `via` as its origin. Missing targets
// and operations nobody declares are logged.
void runBindings(Component& owner, const std::vector<ButtonBinding>& bindings, const char* via);

template <>
struct FieldCodec<ButtonBinding> {
    static std::string kind() { return "binding"; }
    static bool read(const Value& v, ButtonBinding& out, LoadContext& ctx, std::string& err);
    static Value write(const ButtonBinding& b);
};

}  // namespace zb
