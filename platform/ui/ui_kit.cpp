/*
 * Connects the pointer router to the engine for the kit's lifetime. The engine must outlive the
 * kit, whose destructor still calls it.
 */
#include "platform/ui/ui_kit.h"

#include "platform/core/engine.h"

namespace zb {

UiKit::UiKit(Engine& e) : engine(e) { engine.setInputModule(&router); }

UiKit::~UiKit() { engine.setInputModule(nullptr); }

std::unique_ptr<UiKit> installUi(Engine& engine) { return std::make_unique<UiKit>(engine); }

}  // namespace zb
