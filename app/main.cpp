// zibbleton: plays the game in a window, or headless for scripts, traces, screenshots and
// content checks (see README, "Command line").
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/cli/game_setup.h"
#include "app/cli/options.h"
#include "app/cli/script.h"
#include "app/cli/scene_tour.h"
#include "app/cli/script_runner.h"
#include "app/cli/start_pictures.h"
#include "app/cli/trace_writer.h"
#include "app/cli/validate.h"
#include "app/cli/window_memory.h"
#include "platform/sdl/cache_folder.h"
#include "platform/sdl/curl_web_client.h"
#include "platform/sdl/memory_policy.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/preference_folder.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/ui/draw_list_builder.h"

using namespace zb;
using namespace zb::cli;

namespace {
constexpr double kStep = 1.0 / 60;

bool readScript(const std::string& file, std::string& text) {
    if (file == "-") {
        std::stringstream ss;
        ss << std::cin.rdbuf();
        text = ss.str();
        return true;
    }
    std::ifstream in(file);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    text = ss.str();
    return true;
}

bool shoot(Engine& e, const Options& o, const std::string& file, std::string& err) {
    return renderToPng(buildDrawList(e), o.width, o.height, file, err, &e.log());
}

// Reads and parses --script into `lines` (none without one); an exit code when that fails.
std::optional<int> loadScript(const Options& o, std::vector<ScriptLine>& lines) {
    if (o.script.empty()) return std::nullopt;
    std::string text, err;
    if (!readScript(o.script, text)) {
        std::fprintf(stderr, "zibbleton: cannot read script '%s'\n", o.script.c_str());
        return kExitCannotStart;
    }
    if (!parseScript(text, lines, err)) {
        std::fprintf(stderr, "zibbleton: %s: %s\n", o.script.c_str(), err.c_str());
        return kExitCannotStart;
    }
    return std::nullopt;
}

// After the script: frames until --frames or --seconds is reached; without either, none.
// `frame` runs one and says whether another can follow.
void runToLimit(const Options& o, Engine& e, const std::function<bool()>& frame) {
    long long frames = 0;
    while (!e.quitRequested()) {
        if (o.frames >= 0 && frames >= o.frames) break;
        if (o.seconds >= 0 && e.now() + 1e-9 >= o.seconds) break;
        if (o.frames < 0 && o.seconds < 0) break;  // no limit given: stop when the script ends
        if (!frame()) break;
        ++frames;
    }
}

int runHeadless(const Options& o, Game& g) {
    Engine& e = *g.engine;
    e.setScreenSize(o.width, o.height);
    // Real downloads, so the more-apps page and the weighted caller can be tried headless too.
    sdl::CurlWebClient web(&e.log(), WebLimits{});
    e.setWeb(&web);
    struct Detach {
        Engine& e;
        ~Detach() { e.setWeb(nullptr); }
    } detach{e};
    std::vector<ScriptLine> lines;
    if (auto failed = loadScript(o, lines)) return *failed;
    std::string start = o.scene.empty() ? "FirstScene" : o.scene;
    if (!e.loadSceneNow(start)) {
        std::fprintf(stderr, "zibbleton: cannot start scene '%s'\n", start.c_str());
        return kExitCannotStart;
    }
    RunHooks hooks;
    hooks.shot = [&](const std::string& f, std::string& err) { return shoot(e, o, f, err); };
    hooks.dump = [](const std::string& text) { std::printf("%s\n", text.c_str()); };
    std::string err;
    if (!runScript(e, lines, kStep, hooks, err)) {
        std::fprintf(stderr, "zibbleton: %s: %s\n", o.script.c_str(), err.c_str());
        return kExitScriptFailed;
    }
    runToLimit(o, e, [&] {
        e.frame(kStep);
        return true;
    });
    if (!o.screenshot.empty() && !shoot(e, o, o.screenshot, err)) {
        std::fprintf(stderr, "zibbleton: screenshot failed: %s\n", err.c_str());
        return kExitNoScreenshot;
    }
    return kExitOk;
}

// leave: called once the window's shape is stored, to end the program there and then.
int runWindow(const Options& o, Game& g, sdl::StartupMarks& marks, const std::function<void(int)>& leave) {
    Engine& e = *g.engine;
    sdl::PlatformOptions po;
    if (o.startupTimes) po.marks = &marks;
    // The shape the player left the window in, unless the command line asks for one.
    WindowShape shape = recallWindow(e.preferences(), {false, po.width, po.height});
    if (o.sizeGiven) shape = {false, o.width, o.height};
    if (o.fullscreen) shape.fullscreen = true;
    po.fullscreen = shape.fullscreen;
    po.width = shape.width;
    po.height = shape.height;
    // The store pages the review prompt and the more-apps page open.
    po.native.extraSchemes = {"market", "amzn", "samsungapps", "appmarket"};
    // The class the menu entry's StartupWMClass names, and the icon the task bar shows.
    po.windowClass = "zibbleton";
    po.iconFile = assetsDir(o) + "/Desktop/icon_128.png";
    // F12 saves the window's picture to the --screenshot file; the end of a limited run does too.
    po.screenshotFile = o.screenshot;
    std::vector<ScriptLine> lines;
    if (auto failed = loadScript(o, lines)) return *failed;
    std::unique_ptr<SceneTour> tour;
    po.afterFrame = [&tour](double seconds, bool shown) {
        if (tour) tour->afterFrame(seconds, shown);
    };
    sdl::SdlPlatform platform(e, po);
    // The start scene's pictures decode in the background while the window opens.
    std::string start = o.scene.empty() ? "FirstScene" : o.scene;
    auto early = startScenePictures(e, start);
    marks.mark("start scene's pictures asked for");
    std::string err;
    if (!platform.open(err)) {
        std::fprintf(stderr, "zibbleton: cannot open a window: %s (try --headless)\n", err.c_str());
        return kExitCannotStart;
    }
    if (!e.loadSceneNow(start)) {
        std::fprintf(stderr, "zibbleton: cannot start scene '%s'\n", start.c_str());
        return kExitCannotStart;
    }
    early.clear();
    marks.mark("start scene built");
    if (o.tourFrames > 0) tour = std::make_unique<SceneTour>(e, o.tourFrames, o.tourRounds);
    auto draw = [&] { return buildDrawList(e); };
    const bool limited = !lines.empty() || o.frames >= 0 || o.seconds >= 0;
    int rc = kExitOk;
    if (!limited) {
        platform.run(draw);
    } else {
        // A script, frames or seconds: played in the window as a headless run plays them, each
        // frame at the display's pace; the script first, then the frames or seconds asked for.
        bool open = true;
        auto frame = [&] { return open = open && platform.pacedStep(draw); };
        RunHooks hooks;
        hooks.shot = [&](const std::string& f, std::string& error) { return platform.window().saveFrame(draw(), f, error); };
        hooks.dump = [](const std::string& text) { std::printf("%s\n", text.c_str()); };
        hooks.frame = [&] { frame(); };
        hooks.stopped = [&] { return !open; };
        if (!runScript(e, lines, kStep, hooks, err)) {
            std::fprintf(stderr, "zibbleton: %s: %s\n", o.script.c_str(), err.c_str());
            rc = kExitScriptFailed;
        } else {
            runToLimit(o, e, frame);
            if (!o.screenshot.empty() && !platform.window().saveFrame(draw(), o.screenshot, err)) {
                std::fprintf(stderr, "zibbleton: screenshot failed: %s\n", err.c_str());
                rc = kExitNoScreenshot;
            }
        }
    }
    marks.mark("run loop left");
    if (tour) std::printf("%s", tour->report().c_str());
    WindowShape left;
    left.fullscreen = platform.window().fullscreen();
    if (!left.fullscreen) platform.window().windowSize(left.width, left.height);
    else left = {true, shape.width, shape.height};
    rememberWindow(e.preferences(), left);
    leave(rc);
    return rc;
}
}  // namespace

int main(int argc, char** argv) {
    sdl::giveBigBuffersBackWhenFreed();  // before any thread: pictures freed go back to the system
    sdl::StartupMarks marks;
    Options o;
    std::string err;
    if (!parseOptions(argc, argv, o, err)) {
        std::fprintf(stderr, "zibbleton: %s\n%s", err.c_str(), usage());
        return kExitCannotStart;
    }
    if (o.help) {
        std::printf("%s", usage());
        return kExitOk;
    }
    if (o.version) {
        std::printf("%s\n", versionLine().c_str());
        return kExitOk;
    }
    Game g = makeGame(o);
    Engine& e = *g.engine;
    e.log().addSink([](LogLevel level, const std::string& text) {
        if (level != LogLevel::Info) std::fprintf(stderr, "[%s] %s\n", levelName(level), text.c_str());
    });
    std::string dataDir = o.dataDir;
    if (dataDir.empty() && !o.validate && !o.listScenes && !o.listSceneFiles) dataDir = preferenceFolder(&e.log());
    if (std::error_code ec; !o.validate && !std::filesystem::is_directory(assetsDir(o) + "/Textures", ec))
        e.log().error("no built pictures and sounds in '" + assetsDir(o) + "' (build the 'content' target)");
    TraceWriter trace;
    if (!o.trace.empty()) {
        if (!trace.open(o.trace)) {
            std::fprintf(stderr, "zibbleton: cannot write trace '%s'\n", o.trace.c_str());
            return kExitCannotStart;
        }
        e.addTraceSink([&trace](const TraceEvent& ev) { trace.write(ev); });
    }
    // A --data-dir run keeps everything under its folder; otherwise downloads that can be
    // fetched again go to the desktop's cache folder.
    std::string cacheDir = o.dataDir.empty() && !dataDir.empty() ? cacheFolder(&e.log()) : "";
    openDataFolder(e, dataDir, cacheDir);
    if (o.listScenes) {
        for (auto& s : e.sceneOrder()) std::printf("%s\n", s.c_str());
        return kExitOk;
    }
    if (o.listSceneFiles) {
        for (auto& s : e.sceneNames()) std::printf("%s\n", s.c_str());
        return kExitOk;
    }
    if (o.validate) {
        Validation v = validate(e, contentDir(o));
        for (auto& p : v.problems) std::fprintf(stderr, "%s\n", p.c_str());
        for (auto& n : v.languageNotes) std::printf("%s\n", n.c_str());
        if (v.problems.empty())
            std::printf("content is valid: %zu scene files and %zu templates checked in %s\n", v.sceneFiles, v.templateFiles,
                        contentDir(o).c_str());
        else
            std::printf("%zu %s in %zu scene files and %zu templates\n", v.problems.size(),
                        v.problems.size() == 1 ? "problem" : "problems", v.sceneFiles, v.templateFiles);
        return v.problems.empty() ? kExitOk : kExitInvalidContent;
    }
    if (o.headless) return runHeadless(o, g);
    // Quitting does not wait for the audio device, the window and the display connection to be
    // taken down one by one (most of a quit's time): preferences and data files are written as
    // they change, so once the trace is flushed the system can reclaim the rest.
    auto leave = [&](int rc) {
        if (o.startupTimes) {
            marks.mark("quit");
            std::fprintf(stderr, "%s", marks.report().c_str());
        }
        trace.close();
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(rc);
    };
    return runWindow(o, g, marks, leave);
}
