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
std::string contentDir(const Options& o);  // scene and template files
std::string assetsDir(const Options& o);   // built pictures and sounds
// An engine with everything but its data folder.
Game makeGame(const Options& o);
// Opens the data folder and the preference file in it ("" keeps preferences in memory), and
// names the cache folder for downloads that can be fetched again ("" = the data folder). Call
// it once the log and the trace are attached: reading the file may have something to say.
void openDataFolder(Engine& e, const std::string& dataDir, const std::string& cacheDir = "");
// Both at once, for a caller that attaches nothing to the log first.
Game makeGame(const Options& o, const std::string& dataDir);

}  // namespace zb::cli
