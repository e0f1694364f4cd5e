// Puts an engine together for the game: every type, the content folders, the scene order,
// the preference file and data folder, the platform facts and the build settings.
#pragma once
#include <memory>
#include <string>

#include "app/cli/options.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_kit.h"

namespace zb::cli {

struct Game {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<UiKit> ui;
};

const TypeRegistry& gameRegistry();
std::string contentDir(const Options& o);   // scene and template files
std::string assetsDir(const Options& o);    // built pictures and sounds
// dataDir: where preferences and data files live ("" keeps preferences in memory).
Game makeGame(const Options& o, const std::string& dataDir);

}  // namespace zb::cli
