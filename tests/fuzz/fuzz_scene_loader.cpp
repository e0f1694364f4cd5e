// Fuzz target: scene and template files through the JSON reader and the scene builder, with
// the engine's and the UI kit's types registered. Any input must give objects or errors,
// never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/scene_builder.h"
#include "platform/ui/ui_types.h"

namespace {
const zb::TypeRegistry& registry() {
    static zb::TypeRegistry* r = [] {
        auto* reg = new zb::TypeRegistry();
        reg->add<zb::AudioSource>("AudioSource");
        zb::registerUiTypes(*reg);
        return reg;
    }();
    return *r;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static zb::Engine* engine = new zb::Engine(registry(), 1);
    std::string text(reinterpret_cast<const char*>(data), size);
    zb::Value doc;
    std::string err;
    if (!zb::parseJson(text, doc, err)) return 0;
    {
        zb::SceneBuilder b(*engine, "fuzz.json");
        std::vector<std::unique_ptr<zb::Object>> roots;
        b.buildScene(doc, roots);
    }
    {
        zb::SceneBuilder b(*engine, "fuzz.json");
        auto root = b.buildTemplate(doc);
    }
    return 0;
}
