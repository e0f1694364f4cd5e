// The UI kit's running part for one engine: the pointer router, attached as the engine's input
// module. The caller keeps the kit as long as the engine runs (the app object, a test):
//   Engine engine(registry);
//   auto ui = installUi(engine);
#pragma once
#include <memory>

#include "platform/ui/pointer_router.h"

namespace zb {

class Engine;

struct UiKit {
    explicit UiKit(Engine& engine);
    ~UiKit();
    UiKit(const UiKit&) = delete;
    UiKit& operator=(const UiKit&) = delete;
    Engine& engine;
    PointerRouter router;
};

// Makes the kit and attaches its router to the engine; detached again when the kit goes.
[[nodiscard]] std::unique_ptr<UiKit> installUi(Engine& engine);

}  // namespace zb
