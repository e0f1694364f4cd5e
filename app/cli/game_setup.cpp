/*
 * Builds a ready engine from the command line options. makeGame resolves the content and asset
 * folders, points the engine at them, sets the platform facts and installs the UI. openDataFolder
 * then attaches storage and picks the language, and has to come second because it needs the engine
 * that makeGame returns.
 */
#include "app/cli/game_setup.h"

#include <filesystem>

#include "app/all_types.h"
#include "platform/core/data_folder.h"
#include "shell/build_settings.h"
#include "shell/language_choice.h"
#include "shell/scene_order.h"

namespace zb::cli {

const TypeRegistry& gameRegistry() {
    // Filled on the first call and never freed, so references to it stay valid until the process
    // ends, static destructors included.
    static TypeRegistry* r = [] {
        auto* reg = new TypeRegistry();
        registerAllTypes(*reg);
        return reg;
    }();
    return *r;
}

namespace {
// An installed program keeps its files in <prefix>/share/zibbleton beside <prefix>/bin; "" when
// this program runs from its build folder.
std::string installedShare() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    // For /usr/bin/zibbleton this gives /usr/share/zibbleton. It counts as installed only if
    // content/scenes exists there.
    std::filesystem::path share = exe.parent_path().parent_path() / "share" / "zibbleton";
    if (!std::filesystem::is_directory(share / "content" / "scenes", ec)) return {};
    return share.string();
}
}  // namespace

std::string contentDir(const Options& o) {
    if (!o.contentDir.empty()) return o.contentDir;
    std::string share = installedShare();
    return share.empty() ? ZIB_CONTENT_SOURCE : share + "/content";
}

std::string assetsDir(const Options& o) {
    if (!o.assetsDir.empty()) return o.assetsDir;
    std::string share = installedShare();
    return share.empty() ? ZIB_CONTENT_BUILT : share + "/assets";
}

Game makeGame(const Options& o) {
    Game g;
    g.engine = std::make_unique<Engine>(gameRegistry(), o.seed);
    Engine& e = *g.engine;
    e.resources().setRoots({assetsDir(o)});
    e.resources().setTemplateRoots({contentDir(o) + "/templates"});
    e.resources().setLanguageTemplateRoots({contentDir(o) + "/languages"});
    e.setSceneFolder(contentDir(o) + "/scenes");
    placeRotationInOrder(e);
    e.platform().appId = o.appId.empty() ? ZIB_APP_ID : o.appId;
#if defined(__ANDROID__)
    e.platform().platform = "android";
#elif defined(__APPLE__)
    e.platform().platform = "macos";
#elif defined(_WIN32)
    e.platform().platform = "windows";
#elif defined(__linux__)
    e.platform().platform = "linux";
#endif
    // The overrides are written to the settings object itself and not to this engine, so other
    // readers of BuildSettings::current() see them too. An empty option leaves the built-in value.
    auto& s = BuildSettings::current();
    if (!o.flavour.empty()) s.storeFlavour = o.flavour;
    if (!o.moreAppsUrl.empty()) s.moreAppsUrl = o.moreAppsUrl;
    if (!o.tableUrl.empty()) s.tableUrl = o.tableUrl;
    // Game declares ui after engine, so ui is destroyed first, while the engine still exists.
    g.ui = installUi(e);
    return g;
}

void openDataFolder(Engine& e, const std::string& dataDir, const std::string& cacheDir) {
    if (!dataDir.empty()) {
        // A failure is logged and the start goes on with the same path. With an empty dataDir the
        // whole block is skipped, and cacheDir is ignored with it.
        if (!createFolders(dataDir)) e.log().error("cannot create the data folder '" + dataDir + "'");
        e.dataFolder().setRoot(dataDir);
        if (!cacheDir.empty()) e.cacheFolder().setRoot(cacheDir);
        e.preferences().open(dataDir + "/preferences.json");
    }
    // The language stored, else the system's.
    language_choice::apply(e);
}

Game makeGame(const Options& o, const std::string& dataDir) {
    Game g = makeGame(o);
    openDataFolder(*g.engine, dataDir);
    return g;
}

}  // namespace zb::cli
