// The command line of `zibbleton`: what to run, where the content is, and what to record.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace zb::cli {

struct Options {
    bool headless = false;              // run without window or sound card, as fast as it can
    std::string scene;                  // start scene (default "FirstScene")
    std::optional<std::uint64_t> seed;  // fixes the random generator; unseeded by default
    std::string script;                 // script file, or "-" for standard input
    std::string trace;                  // trace file, or "-" for standard output
    long long frames = -1;              // stop after this many frames (-1: no limit)
    double seconds = -1;                // stop after this much engine time (-1: no limit)
    std::string screenshot;             // PNG of the last frame
    int width = 1920, height = 1080;    // screen size in pixels (--size WxH): headless, or the window
    bool sizeGiven = false;             // --size was on the command line
    std::string dataDir;                // preferences and data files here instead of the platform's folder
    bool validate = false;              // load every scene and template, report errors
    bool listScenes = false;            // print the scene order
    bool listSceneFiles = false;        // print every scene file's name, listed in the order or not
    std::string flavour;                // store flavour override (tests)
    std::string appId;                  // application identifier override (tests)
    std::string moreAppsUrl;            // more-apps descriptor address override
    std::string tableUrl;               // percentage table address override
    std::string contentDir;             // scene and template files (default: the source tree's content/)
    std::string assetsDir;              // built pictures and sounds (default: the build tree's content/)
    bool fullscreen = false;
    bool startupTimes = false;  // print how long each start-up step took (window runs)
    int tourFrames = 0;         // > 0: show every scene of the order in turn for this many frames each
    int tourRounds = 1;         // times round the tour, back to the start scene after each
    bool help = false;
    bool version = false;  // print the program's name and version
};

// Parses argv; on a bad argument returns false with a message naming it.
bool parseOptions(int argc, char** argv, Options& out, std::string& error);
const char* usage();
// The first line of --version: "zibbleton " and the version.
std::string versionLine();

// Exit codes, as --help lists them.
enum ExitCode : int {
    kExitOk = 0,
    kExitInvalidContent = 1,  // --validate found problems
    kExitCannotStart = 2,     // a bad option, or a script, trace, scene or window that cannot be had
    kExitScriptFailed = 3,    // a script line could not be carried out
    kExitNoScreenshot = 4,    // the screenshot could not be written
};

}  // namespace zb::cli
